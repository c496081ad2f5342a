// The heroes: the three main roles, one for each career, and the partners that a player recruits. Their records, their
// attributes at a level and a quality, what each star adds, and the two level curves.
#pragma once

#include <optional>
#include <vector>

#include "common/Bag.h"
#include "common/Decimal.h"
#include "common/Result.h"
#include "common/forms/Attributes.h"
#include "common/forms/CsvIdList.h"
#include "common/forms/ItemCountList.h"
#include "common/forms/SexGroupList.h"
#include "common/table/Rows.h"
#include "modules/item/ItemData.h"

namespace palace {

/// What a main role wears when it is created: "[...],[...]" after the sex code.
struct StartingOutfit {
    std::vector<FashionId> worn;      // finery of types 1 and 4, then the base make-ups of codes 1 to 5
    std::vector<FashionId> wardrobe;  // finery of types 2, 3 and 5, given into the wardrobe

    bool operator==(const StartingOutfit&) const = default;
    PALACE_FIELDS(worn, wardrobe)
};

struct HeroBase {
    static constexpr std::string_view table = "hero_base";

    HeroId baseId;
    ShapeId shapeId;
    std::string_view name;  // empty for a main role, who is the player's own figure
    Career career;
    Quality quality;  // where the hero starts
    bool isMainRole;
    CsvIdList<SkillId> skills;  // a main role's four, or a partner's one active skill
    CsvIdList<SkillId> passive_skills;
    int attackType;
    ItemCountList activate_cost;  // some of the partner's own souls; empty for a main role
    CsvIdList<> sound;
    std::string_view desc;  // a partner's biography; a main role's is "man's text|woman's text"
    SexGroupList<StartingOutfit> init_fashions;
    SexGroupList<int> entranceEffect;

    static constexpr auto defines = &HeroBase::baseId;
    PALACE_COLUMNS(baseId, shapeId, name, career, quality, isMainRole, skills, passive_skills, attackType,
                   activate_cost, sound, desc, init_fashions, entranceEffect)
};

/// A main role's attributes at level 1.
struct MainRoleBase : AttrColumns<int> {
    static constexpr std::string_view table = "hero_main_attr";

    HeroId id;

    PALACE_COLUMNS(id, hp_max, atk, def, aspd, hitrate, evasion, critrate, tenacity)
};

/// What each level adds to them.
struct MainRoleGrowth : AttrColumns<Decimal> {
    static constexpr std::string_view table = "hero_main_grow";

    HeroId id;

    PALACE_COLUMNS(id, hp_max, atk, def, aspd, hitrate, evasion, critrate, tenacity)
};

/// The attributes at level 1 of the partners of one career and quality; in `hero_star_attr`, what each of their stars
/// adds.
struct PartnerBase : AttrColumns<int> {
    static constexpr std::string_view table = "hero_other_attr";

    Career career;
    Quality quality;

    PALACE_COLUMNS(career, quality, hp_max, atk, def, aspd, hitrate, evasion, critrate, tenacity)
};

struct PartnerGrowth : AttrColumns<Decimal> {
    static constexpr std::string_view table = "hero_other_grow";

    Career career;
    Quality quality;

    PALACE_COLUMNS(career, quality, hp_max, atk, def, aspd, hitrate, evasion, critrate, tenacity)
};

/// The EXP that takes a hero from `lev` to the next level; 0 at the highest.
struct HeroLevel {
    static constexpr std::string_view table = "hero_main_levup";

    int lev;
    std::int64_t exp;

    PALACE_COLUMNS(lev, exp)
};

/// Where a hero stands on its level curve: its level, and the EXP that it holds towards the next one.
struct HeroProgress {
    int level = 1;
    std::int64_t exp = 0;

    bool operator==(const HeroProgress&) const = default;
};

inline constexpr int highestHeroLevel = 107;

class HeroData {
public:
    explicit HeroData(TableStore& tables);

    const HeroBase* hero(HeroId id) const { return heroes_.find(id); }
    const HeroBase* mainRole(Career career) const { return hero(mainRoleOf(career)); }
    static constexpr HeroId mainRoleOf(Career career) { return HeroId{10000 + raw(career)}; }

    /// In the order of their ids.
    std::vector<const HeroBase*> partners() const;

    /// A main role reads its own rows whatever the quality; a partner those of its career and this quality. None for a
    /// hero, quality or level without a row.
    std::optional<AttrColumns<int>> baseAttrs(HeroId hero, Quality quality) const;
    std::optional<AttrColumns<Decimal>> growth(HeroId hero, Quality quality) const;

    /// The attributes at a level, before stars, gear and other bonuses: the base and the growth of each level gained
    /// since level 1, rounded down once.
    std::optional<AttrBlock> attributesAt(HeroId hero, Quality quality, int level) const;

    /// What the stars add; none for a main role, which has no stars.
    std::optional<AttrBlock> starAttrs(HeroId hero, Quality quality, int stars) const;

    /// The EXP of the step from this level to the next, on the curve of the hero's kind; 0 at the highest.
    std::optional<std::int64_t> levelStep(HeroId hero, int level) const;

    /// Where the hero stands after gaining EXP. It rises while it holds a step, up to the highest level and, for a
    /// partner, up to the main role's level; EXP that it cannot use yet is kept.
    Result<HeroProgress> gainExp(HeroId hero, HeroProgress now, std::int64_t gained,
                                 RoleLevel roleLevel = highestRoleLevel) const;

    /// What a new main role of this career and sex wears, and its entrance effect.
    const StartingOutfit* startingOutfit(Career career, Sex sex) const;
    std::optional<int> entranceEffect(Career career, Sex sex) const;

    /// A main role's description for a player of each sex. None for a partner.
    std::optional<BySex<std::string_view>> mainRoleDescription(HeroId hero) const;

    /// A partner's soul item has the partner's number. A main role has none.
    std::optional<ItemId> soulOf(HeroId hero) const;

    /// The souls that make a partner the player's own. A main role is the player's from the start.
    Result<Exchange> activate(HeroId partner, const Bag& bag) const;

    void check(Findings& findings) const;

private:
    using LevelCurve = Rows<HeroLevel, &HeroLevel::lev>;

    const LevelCurve* curveOf(HeroId hero) const;
    void checkMainRole(const HeroBase& hero, Findings& findings) const;
    void checkPartner(const HeroBase& hero, Findings& findings) const;
    void checkAttrTables(Findings& findings) const;
    void checkCurves(Findings& findings) const;

    ItemData items_;
    Rows<HeroBase, &HeroBase::baseId> heroes_;
    Rows<MainRoleBase, &MainRoleBase::id> mainBase_;
    Rows<MainRoleGrowth, &MainRoleGrowth::id> mainGrowth_;
    Rows<PartnerBase, &PartnerBase::career, &PartnerBase::quality> partnerBase_;
    Rows<PartnerGrowth, &PartnerGrowth::career, &PartnerGrowth::quality> partnerGrowth_;
    Rows<PartnerBase, &PartnerBase::career, &PartnerBase::quality> stars_;
    LevelCurve mainLevels_;
    LevelCurve partnerLevels_;
};

}  // namespace palace
