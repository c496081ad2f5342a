/*
 * Gives the attributes, levels, outfits and activation costs of heroes, which come in two sorts:
 * main roles and partners. Most lookups first find the hero's row and then branch on isMainRole,
 * because the two sorts keep their numbers in different tables under different keys. An unknown
 * hero gives null, nullopt or a refusal. gainExp and activate return a result for the caller to
 * apply and store nothing. check tests the numbering rules and the completeness of the tables on
 * which these lookups depend.
 */
#include "modules/hero/HeroData.h"

#include <algorithm>

#include "common/Select.h"
#include "common/Text.h"
#include "common/table/Findings.h"
#include "modules/item/ItemIds.h"

namespace palace {
namespace {

constexpr Quality mainRoleQuality = Quality::Legendary;
constexpr int mainRoleSkills = 4;
constexpr int finerySets = 3;  // a main role of career c wears set 3 - c
constexpr int skinCode = 4;    // the one base make-up that all careers share

// Carries a missing row on as nullopt, so that callers can pass the result of find straight in.
template <class T, class Row>
std::optional<AttrColumns<T>> columnsOf(const Row* row) {
    return row ? std::optional<AttrColumns<T>>(*row) : std::nullopt;
}

// Sets count down as careers go up. Career 1, sex 1 and type 4 give 10000 + 40 + 10 + 4 = 10054.
FashionId fineryPiece(Career career, Sex sex, int type) {
    return FashionId{10000 + 20 * (finerySets - raw(career)) + 10 * raw(sex) + type};
}

FashionId baseMakeup(Career career, Sex sex, int code) {
    // Career 2, sex 1 and code 3 give 120000 + 100 + 10 + 3 = 120113. Code 4 leaves the career
    // out, so for sex 1 it is 120014 in each career.
    const int series = code == skinCode ? 0 : 100 * (raw(career) - 1);
    return FashionId{120000 + series + 10 * raw(sex) + code};
}

/// What the rows of a main role's starting outfit must hold.
StartingOutfit startingOutfitRule(Career career, Sex sex) {
    // Finery types 1 and 4 are worn from the start together with the five make-ups, while types 2,
    // 3 and 5 wait in the wardrobe. checkMainRole compares a row's whole outfit with this one.
    StartingOutfit outfit{{fineryPiece(career, sex, 1), fineryPiece(career, sex, 4)}, {}};
    for (int code = 1; code <= 5; ++code) outfit.worn.push_back(baseMakeup(career, sex, code));
    for (int type : {2, 3, 5}) outfit.wardrobe.push_back(fineryPiece(career, sex, type));
    return outfit;
}

/// The attributes that each star raises: career 1 stands, the others strike.
bool gainsByStar(Career career, AttrId attr) {
    using enum AttrId;
    const auto among = [attr](std::initializer_list<AttrId> attrs) { return std::ranges::count(attrs, attr) > 0; };
    return raw(career) == 1 ? among({HpMax, Def, Evasion, Tenacity}) : among({HpMax, Atk, HitRate, CritRate});
}

}  // namespace

// stars_ and partnerLevels_ reuse the row types of other tables, so they name their own table
// here.
HeroData::HeroData(TableStore& tables)
    : items_(tables),
      heroes_(tables),
      mainBase_(tables),
      mainGrowth_(tables),
      partnerBase_(tables),
      partnerGrowth_(tables),
      stars_(tables, "hero_star_attr"),
      mainLevels_(tables),
      partnerLevels_(tables, "hero_other_levup") {}

std::vector<const HeroBase*> HeroData::partners() const {
    std::vector<const HeroBase*> found;
    // The sorted view keeps the result independent of the order in which the table lists its
    // heroes.
    for (const HeroBase& hero : heroes_.sorted())
        if (!hero.isMainRole) found.push_back(&hero);
    return found;
}

std::optional<AttrColumns<int>> HeroData::baseAttrs(HeroId id, Quality quality) const {
    const HeroBase* found = hero(id);
    if (!found) return std::nullopt;
    // A main role has one row under its own id and `quality` is ignored. Partners are looked up by
    // career and quality, so two partners alike in both have the same base attributes.
    if (found->isMainRole) return columnsOf<int>(mainBase_.find(id));
    return columnsOf<int>(partnerBase_.find(found->career, quality));
}

std::optional<AttrColumns<Decimal>> HeroData::growth(HeroId id, Quality quality) const {
    const HeroBase* found = hero(id);
    if (!found) return std::nullopt;
    if (found->isMainRole) return columnsOf<Decimal>(mainGrowth_.find(id));
    return columnsOf<Decimal>(partnerGrowth_.find(found->career, quality));
}

std::optional<AttrBlock> HeroData::attributesAt(HeroId id, Quality quality, int level) const {
    const auto base = baseAttrs(id, quality);
    const auto perLevel = growth(id, quality);
    // levelStep serves as the range test: a level without a row in the hero's curve gives no
    // attributes.
    if (!base || !perLevel || !levelStep(id, level)) return std::nullopt;
    AttrBlock block;
    // Level 1 has the bare base, as growth counts from the second level. The sum is rounded down
    // once at the end: base 100 and growth 2.5 give 107 at level 4, while rounding each level's
    // growth would give 106.
    for (AttrId attr : columnAttrs) block[attr] = (Decimal((*base)[attr]) + (*perLevel)[attr] * (level - 1)).floor();
    return block;
}

std::optional<AttrBlock> HeroData::starAttrs(HeroId id, Quality quality, int stars) const {
    const HeroBase* found = hero(id);
    // Stars belong to partners; a main role ends up without a row and gets nullopt, just like an
    // unknown hero.
    const PartnerBase* row = found && !found->isMainRole ? stars_.find(found->career, quality) : nullptr;
    if (!row || stars < 0) return std::nullopt;
    AttrBlock block;
    // Widened before multiplying, so that the product is not limited to the range of int. No stars
    // give a block of zeros, not nullopt.
    for (AttrId attr : columnAttrs) block[attr] = std::int64_t{(*row)[attr]} * stars;
    return block;
}

const HeroData::LevelCurve* HeroData::curveOf(HeroId id) const {
    const HeroBase* found = hero(id);
    if (!found) return nullptr;
    return found->isMainRole ? &mainLevels_ : &partnerLevels_;
}

std::optional<std::int64_t> HeroData::levelStep(HeroId id, int level) const {
    const LevelCurve* curve = curveOf(id);
    // The highest level has a row with a step of 0, so it still gives a value; nullopt means that
    // the hero or the level is unknown.
    return curve ? curve->value(&HeroLevel::exp, level) : std::nullopt;
}

Result<HeroProgress> HeroData::gainExp(HeroId id, HeroProgress now, std::int64_t gained, RoleLevel roleLevel) const {
    const HeroBase* found = hero(id);
    if (!found || !levelStep(id, now.level)) return Refusal::Unknown;
    if (gained < 0) return Refusal::OutOfRange;
    // A partner cannot rise above the player's role level, a main role only stops at the highest
    // level. A partner that already stands above the cap keeps its level, because the loop then
    // does not run.
    const int top = found->isMainRole ? highestHeroLevel : std::min(highestHeroLevel, roleLevel);
    now.exp += gained;
    while (now.level < top) {
        const auto step = levelStep(id, now.level);
        // With steps of 100 and 150, a hero at level 1 with 260 EXP reaches level 3 and keeps 10.
        // A step of 0 or less has to end the loop, or the hero would go on rising without paying
        // any EXP. EXP held back by the cap stays in the progress and counts at the next gain.
        if (!step || *step <= 0 || now.exp < *step) break;
        now.exp -= *step;
        ++now.level;
    }
    return now;
}

const StartingOutfit* HeroData::startingOutfit(Career career, Sex sex) const {
    const HeroBase* role = mainRole(career);
    return role ? role->init_fashions.of(sex) : nullptr;
}

std::optional<int> HeroData::entranceEffect(Career career, Sex sex) const {
    const HeroBase* role = mainRole(career);
    const int* effect = role ? role->entranceEffect.of(sex) : nullptr;
    return effect ? std::optional(*effect) : std::nullopt;
}

std::optional<BySex<std::string_view>> HeroData::mainRoleDescription(HeroId id) const {
    const HeroBase* found = hero(id);
    if (!found || !found->isMainRole) return std::nullopt;
    const auto texts = split(found->desc, '|');
    // Anything but exactly one '|' leaves it open which text is whose, so no description is given.
    if (texts.size() != 2) return std::nullopt;
    // The row has the man's text before the '|', and BySex is filled the other way round, so the
    // halves change places.
    return BySex<std::string_view>{texts[1], texts[0]};
}

std::optional<ItemId> HeroData::soulOf(HeroId id) const {
    const HeroBase* found = hero(id);
    if (!found || found->isMainRole) return std::nullopt;
    // A partner and its soul share one number. Whether such an item exists is not looked up here;
    // checkPartner tests it.
    return ItemId{raw(id)};
}

Result<Exchange> HeroData::activate(HeroId partner, const Bag& bag) const {
    const HeroBase* found = hero(partner);
    if (!found) return Refusal::Unknown;
    if (found->isMainRole) return Refusal::NotAllowed;
    // Only the price is worked out. The method is not told whether the partner is already active,
    // so the caller has to know.
    return bag.pay(found->activate_cost);
}

void HeroData::check(Findings& findings) const {
    // Goes by career, since a loop over the rows could not notice a main role that has none.
    for (Career career : allCareers)
        findings.expect(mainRole(career), heroes_, "career ", career, " needs main role ", mainRoleOf(career));
    for (const HeroBase& hero : heroes_) {
        if (hero.isMainRole)
            checkMainRole(hero, findings);
        else
            checkPartner(hero, findings);
    }
    checkAttrTables(findings);
    checkCurves(findings);
}

void HeroData::checkMainRole(const HeroBase& hero, Findings& findings) const {
    findings.expectEqual(hero.baseId, mainRoleOf(hero.career), "a main role is 10000 + its career");
    findings.expect(hero.name.empty(), hero.name, "a main role is the player's figure and has no name");
    findings.expectEqual(hero.quality, mainRoleQuality, "a main role is Legendary");
    findings.expect(hero.activate_cost.empty(), hero.activate_cost, "a main role needs no activating");
    findings.expect(mainRoleDescription(hero.baseId).has_value(), hero.desc,
                    "a main role's description is a man's and a woman's text joined by one '|'");
    findings.expect(mainBase_.contains(hero.baseId) && mainGrowth_.contains(hero.baseId), hero,
                    "a main role needs rows in ", MainRoleBase::table, " and ", MainRoleGrowth::table);

    CsvIdList<SkillId> skills;
    // Career 1 has skills 10001 to 10004, career 2 has 11001 to 11004.
    for (int skill = 1; skill <= mainRoleSkills; ++skill)
        skills.push_back(SkillId{10000 + 1000 * (raw(hero.career) - 1) + skill});
    findings.expect(hero.skills == skills, hero.skills, "a main role's skills are numbered by its career");

    for (Sex sex : bothSexes) {
        const StartingOutfit* outfit = hero.init_fashions.of(sex);
        // The outfit is compared only if there is one, as the pointer is null for a sex without an
        // entry.
        if (findings.expect(outfit, hero.init_fashions, "a main role needs an outfit for each sex"))
            findings.expect(*outfit == startingOutfitRule(hero.career, sex), hero.init_fashions, "sex ", sex,
                            " wears the pieces of finery set ", finerySets - raw(hero.career),
                            " and the base make-ups of its career");
        findings.expect(hero.entranceEffect.of(sex), hero.entranceEffect, "a main role needs an entrance for each sex");
    }
}

void HeroData::checkPartner(const HeroBase& hero, Findings& findings) const {
    findings.expect(!hero.name.empty() && !hero.desc.empty(), hero, "a partner needs a name and a biography");
    findings.expect(hero.skills.size() == 1, hero.skills, "a partner has one active skill");
    findings.expect(hero.init_fashions.empty() && hero.entranceEffect.empty(), hero,
                    "only a main role has a starting outfit and an entrance");

    const ItemId soul{raw(hero.baseId)};
    const Item* item = items_.item(soul);
    // The tests below read the item, so a missing one ends the check of this partner.
    if (!findings.expect(item && item->type == item_type::soul, hero.baseId, "item ", soul,
                         " must be this partner's soul"))
        return;
    findings.expectEqual(item->quality, hero.quality, "the soul item shows the partner's starting quality");
    // The number of souls is free; only their kind and the single entry are fixed.
    findings.expect(hero.activate_cost.size() == 1 && hero.activate_cost.front().id == soul, hero.activate_cost,
                    "a partner is activated with its own souls");
}

void HeroData::checkAttrTables(Findings& findings) const {
    // Each pair of career and quality needs its rows, even if no partner starts with that quality,
    // because the lookups take the quality from the caller and find nothing for a missing pair.
    for (Career career : allCareers)
        for (int quality = 0; quality <= raw(Quality::Celestial); ++quality) {
            const Quality q{quality};
            findings.expect(
                partnerBase_.contains(career, q) && partnerGrowth_.contains(career, q) && stars_.contains(career, q),
                heroes_, "career ", career, " and quality ", quality, " need rows of base, growth and star attributes");
        }
    for (const PartnerBase& star : stars_)
        for (AttrId attr : columnAttrs)
            findings.expect((star[attr] > 0) == gainsByStar(star.career, attr), star[attr], "career ", star.career,
                            gainsByStar(star.career, attr) ? " gains " : " does not gain ", displayName(attr),
                            " by stars");
}

void HeroData::checkCurves(Findings& findings) const {
    for (const LevelCurve* curve : {&mainLevels_, &partnerLevels_}) {
        findings.expectCounting(*curve, &HeroLevel::lev, 1);
        // Together with the counting from 1 this means one row for each level and none beyond the
        // highest.
        findings.expect(curve->size() == highestHeroLevel, *curve, "the curve runs to level ", highestHeroLevel);
        if (const HeroLevel* top = curve->find(highestHeroLevel))
            findings.expectEqual(top->exp, std::int64_t{0}, "no step follows the highest level");
        for (const HeroLevel& level : *curve)
            findings.expect(level.lev == highestHeroLevel || level.exp > 0, level.exp, "a step takes some EXP");
    }
    for (const HeroLevel& level : partnerLevels_) {
        const auto same = mainLevels_.value(&HeroLevel::exp, level.lev);
        // A level that the main roles' curve lacks is a finding too, since an empty optional
        // equals no number.
        findings.expect(same == level.exp, level.exp, "the partners' curve is the main roles'");
    }
}

}  // namespace palace
