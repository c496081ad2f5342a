// How a partner rises besides its level: a step of quality for edicts, a star for its own souls, and souls of one
// partner turned into those of another for Copper.
#pragma once

#include <optional>

#include "common/Bag.h"
#include "common/forms/AttrBonus.h"
#include "modules/hero/HeroData.h"

namespace palace {

/// The edicts that take a partner from `quality` to the next.
struct QualityStep {
    static constexpr std::string_view table = "hero_quality_up";

    Quality quality;
    ItemCountList cost;

    PALACE_COLUMNS(quality, cost)
};

/// The step that reaches `star`.
struct StarStep {
    static constexpr std::string_view table = "hero_star_up";

    HeroId hero_id;
    int star;
    int max_star;
    ItemCountList need_items;              // some of the partner's own souls
    std::optional<AttrBonus> extra_attrs;  // a bonus that holds from this star on
    std::string_view desc;                 // its text; some stars have a text that no bonus carries

    PALACE_COLUMNS(hero_id, star, max_star, need_items, extra_attrs, desc)
};

struct SoulTransferFee {
    static constexpr std::string_view table = "hero_soul_transf";

    Quality quality;
    int coin;  // Copper, for each soul moved

    PALACE_COLUMNS(quality, coin)
};

/// The skill levels that bonuses add: to every skill, and to the active skill alone.
struct SkillRaise {
    int allSkills = 0;
    int activeSkill = 0;

    bool operator==(const SkillRaise&) const = default;
};

SkillRaise skillRaiseOf(const std::vector<AttrBonus>& bonuses);

/// A star bonus as the star rows word it: "ATK +300", "DEF +3%", "DMG↑+5%", "All Skills +1", "Active Skill +2".
std::string starBonusText(const AttrBonus& bonus);

class PartnerRiseData {
public:
    explicit PartnerRiseData(TableStore& tables);

    /// None at the highest quality, which no step follows.
    const QualityStep* qualityStep(Quality current) const { return qualitySteps_.find(current); }

    /// The edicts of the step from the current quality. The partner's attribute rows are then those of the quality
    /// above; a main role takes no steps.
    Result<Exchange> raiseQuality(HeroId partner, Quality current, const Bag& bag) const;

    const StarStep* starStep(HeroId partner, int star) const { return stars_.find(partner, star); }
    std::optional<int> maxStar(HeroId partner) const;

    /// The souls of the step to the next star. What the new star brings is in `starStep`.
    Result<Exchange> raiseStar(HeroId partner, int stars, const Bag& bag) const;

    /// The bonuses of stars 1 to `stars`, in star order; the same bonus twice counts twice.
    std::vector<AttrBonus> starBonuses(HeroId partner, int stars) const;

    std::optional<int> soulTransferFee(Quality quality) const { return fees_.value(&SoulTransferFee::coin, quality); }

    /// Moves souls of one partner into as many souls of another of the same starting quality, for the fee of that
    /// quality for each soul.
    Result<Exchange> transferSouls(HeroId from, HeroId to, int souls, const Bag& bag) const;

    void check(Findings& findings) const;

private:
    void checkStars(Findings& findings) const;

    HeroData heroes_;
    ItemData items_;
    Rows<QualityStep, &QualityStep::quality> qualitySteps_;
    Rows<StarStep, &StarStep::hero_id, &StarStep::star> stars_;
    Rows<SoulTransferFee, &SoulTransferFee::quality> fees_;
};

}  // namespace palace
