/*
 * Prices the ways a partner rises apart from its level, and gathers and words the bonuses of its
 * stars. The pricing methods first rule out unknown heroes and steps, then hand the cost to the
 * bag and return its exchange. They keep no record of a partner, so the caller passes in the
 * current quality or star count each time. `check` tests the orderings and row contents that these
 * lookups lean on.
 */
#include "modules/hero/PartnerRiseData.h"

#include "common/Assets.h"
#include "common/Overloaded.h"
#include "common/table/Findings.h"
#include "modules/item/ItemIds.h"

namespace palace {
namespace {

// The edict ids form one run. `check` uses both ends as a range and counts tiers up from the
// lowest, so quality 2 goes with 21002.
constexpr ItemId lowestEdict{21000};
constexpr ItemId highestEdict{21004};

/// A rate as a percent without trailing zeros: 300 is "3", 250 is "2.5".
std::string percentOf(int tenThousandths) {
    const int whole = tenThousandths / 100;
    const int rest = tenThousandths % 100;
    if (rest == 0) return toText(whole);
    // A rest ending in zero loses that zero, and a rest below ten gains one in front: 250 leaves
    // 50 and gives "2.5", 205 leaves 5 and gives "2.05".
    return concat(whole, '.', rest % 10 == 0 ? toText(rest / 10) : concat(rest < 10 ? "0" : "", rest));
}

// These words must match the star rows exactly, since `checkStars` compares the finished text with
// `desc`.
std::string_view starWord(AttrId attr) {
    switch (attr) {
        case AttrId::DamageIncrease: return "DMG↑";
        case AttrId::DamageReduction: return "DMG↓";
        default: return displayName(attr);
    }
}

}  // namespace

// Sums the levels into two separate totals, neither of which includes the other. Plain attribute
// changes add nothing, but still need their empty handler because `std::visit` must accept each
// kind of effect.
SkillRaise skillRaiseOf(const std::vector<AttrBonus>& bonuses) {
    SkillRaise raise;
    for (const AttrBonus& bonus : bonuses)
        std::visit(Overloaded{
                       [&](const AllSkillLevels& all) { raise.allSkills += all.levels; },
                       [&](const ActiveSkillLevels& active) { raise.activeSkill += active.levels; },
                       [](const AttrChange&) {},
                   },
                   bonus.effect);
    return raise;
}

std::string starBonusText(const AttrBonus& bonus) {
    return std::visit(Overloaded{
                          [](const AttrChange& change) {
                              // This leans on the order of `AttrId`: attributes from
                              // `DamageIncrease` on count as rates even when the change is not
                              // relative. A value of 300 reads "+3%" as a rate and "+300"
                              // otherwise.
                              const bool rate = change.relative || change.attr >= AttrId::DamageIncrease;
                              const std::string_view word = starWord(change.attr);
                              const std::string_view gap = change.attr >= AttrId::DamageIncrease ? "" : " ";
                              if (rate) return concat(word, gap, '+', percentOf(change.value), '%');
                              return concat(word, gap, '+', change.value);
                          },
                          [](const AllSkillLevels& all) { return concat("All Skills +", all.levels); },
                          [](const ActiveSkillLevels& active) { return concat("Active Skill +", active.levels); },
                      },
                      bonus.effect);
}

PartnerRiseData::PartnerRiseData(TableStore& tables)
    : heroes_(tables), items_(tables), qualitySteps_(tables), stars_(tables), fees_(tables) {}

Result<Exchange> PartnerRiseData::raiseQuality(HeroId partner, Quality current, const Bag& bag) const {
    const HeroBase* hero = heroes_.hero(partner);
    if (!hero || current < Quality{0} || current > Quality::Celestial) return Refusal::Unknown;
    if (hero->isMainRole) return Refusal::NotAllowed;
    const QualityStep* step = qualityStep(current);
    // A missing row means the top only at Celestial; at a lower quality it is a gap in the table.
    if (!step) return current == Quality::Celestial ? Refusal::AtMaximum : Refusal::Unknown;
    return bag.pay(step->cost);
}

// Reads the first row alone, which is enough because `checkStars` expects the same `max_star` in
// each row of a partner.
std::optional<int> PartnerRiseData::maxStar(HeroId partner) const {
    const StarStep* first = stars_.group(partner).first();
    return first ? std::optional(first->max_star) : std::nullopt;
}

Result<Exchange> PartnerRiseData::raiseStar(HeroId partner, int stars, const Bag& bag) const {
    const auto highest = maxStar(partner);
    if (!highest || stars < 0) return Refusal::Unknown;
    if (stars >= *highest) return Refusal::AtMaximum;
    // Rows are keyed by the star they reach, so a partner with 3 stars pays the row of star 4, and
    // one with none pays that of star 1.
    const StarStep* step = starStep(partner, stars + 1);
    if (!step) return Refusal::Unknown;
    return bag.pay(step->need_items);
}

std::vector<AttrBonus> PartnerRiseData::starBonuses(HeroId partner, int stars) const {
    std::vector<AttrBonus> bonuses;
    for (const StarStep& step : stars_.group(partner))
        if (step.star <= stars && step.extra_attrs) bonuses.push_back(*step.extra_attrs);
    return bonuses;
}

Result<Exchange> PartnerRiseData::transferSouls(HeroId from, HeroId to, int souls, const Bag& bag) const {
    const auto given = heroes_.soulOf(from);
    const auto taken = heroes_.soulOf(to);
    // No soul item can mean a main role or an unknown id; looking up both heroes tells the two
    // refusals apart. The dereferences below rely on `soulOf` giving none for an id without a hero
    // row.
    if (!given || !taken) return heroes_.hero(from) && heroes_.hero(to) ? Refusal::NotAllowed : Refusal::Unknown;
    const Quality quality = heroes_.hero(from)->quality;
    if (from == to || heroes_.hero(to)->quality != quality) return Refusal::NotAllowed;
    if (souls < 1) return Refusal::OutOfRange;
    const auto fee = soulTransferFee(quality);
    if (!fee) return Refusal::Unknown;
    ItemCountList cost = itemsOf(*given, souls);
    // Widened before multiplying: a fee of 125000 for 20000 souls is 2500000000, more than a
    // 32-bit int holds. A fee of zero adds no Copper entry.
    if (*fee > 0) cost.push_back({asset::copper, std::int64_t{*fee} * souls});
    return bag.pay(std::move(cost), itemsOf(*taken, souls));
}

void PartnerRiseData::check(Findings& findings) const {
    findings.expectCounting(qualitySteps_.sorted(), &QualityStep::quality, 0);
    // `raiseQuality` reports the maximum only when this row is absent; with one, it would charge
    // for a step past the top.
    findings.expect(!qualityStep(Quality::Celestial), qualitySteps_, "no step follows the highest quality");
    for (const QualityStep& step : qualitySteps_) {
        for (const ItemCount& edict : step.cost)
            findings.expect(edict.id >= lowestEdict && edict.id <= highestEdict, step.cost, "item ", edict.id,
                            " is no edict");
        // A row is keyed by the quality it starts from, so the Legendary row is the step that
        // reaches the top.
        const bool toTop = step.quality == Quality::Legendary;
        if (!toTop)
            findings.expect(countOf(step.cost, stepped(lowestEdict, raw(step.quality))) == 10, step.cost,
                            "a step below Legendary takes ten edicts of its own tier");
        // Tests both directions: the top step must include the highest edict, in whatever number,
        // and the other steps must not.
        findings.expect((countOf(step.cost, highestEdict) > 0) == toTop, step.cost,
                        "only the step to the highest quality takes the highest edict");
    }

    findings.expectCounting(fees_.sorted(), &SoulTransferFee::quality, 0);
    findings.expect(fees_.size() == 6, fees_, "each quality needs a fee");
    for (const SoulTransferFee& fee : fees_) {
        // Quality 2 gives 3 × 3 × 3 = 27, a fee of 27000.
        const int cube = (raw(fee.quality) + 1) * (raw(fee.quality) + 1) * (raw(fee.quality) + 1);
        if (fee.quality < Quality::Celestial)
            findings.expectEqual(fee.coin, 1000 * cube, "the fee is 1000 × (quality + 1)³ below Celestial");
    }
    checkStars(findings);
}

// Goes through the data twice: by partner, to find those without rows, then by row in table order,
// to find rows that belong to no partner or stand out of sequence.
void PartnerRiseData::checkStars(Findings& findings) const {
    for (const HeroBase* partner : heroes_.partners()) {
        const StarStep* last = stars_.group(partner->baseId).last();
        if (findings.expect(last, stars_, "partner ", partner->baseId, " needs star rows"))
            findings.expectEqual(last->star, last->max_star, "the last star is the highest");
    }
    HeroId before{};
    int nextStar = 1;
    std::int64_t soulsBefore = 0;
    for (const StarStep& step : stars_) {
        const HeroBase* hero = heroes_.hero(step.hero_id);
        findings.expect(hero && !hero->isMainRole, step.hero_id, "only a partner has stars");
        // A new id restarts the star count and the soul minimum. As ids must rise at each change,
        // a partner whose rows are split by another's is reported too.
        if (step.hero_id != before) {
            nextStar = 1;
            soulsBefore = 0;
            findings.expect(step.hero_id > before, step.hero_id, "the partners stand in the order of their ids");
        }
        before = step.hero_id;
        findings.expectEqual(step.star, nextStar++, "a partner's stars count up by one from 1");
        // `maxStar` has a value here, because the row being read belongs to the group it looks in.
        findings.expectEqual(step.max_star, *maxStar(step.hero_id), "a partner has one highest star");

        // The size is tested first, so `front` is not reached on an empty list.
        const bool ownSouls = step.need_items.size() == 1 && step.need_items.front().id == ItemId{raw(step.hero_id)};
        if (findings.expect(ownSouls, step.need_items, "a star takes the partner's own souls")) {
            findings.expect(step.need_items.front().count >= soulsBefore, step.need_items,
                            "a star takes no fewer souls than the one before");
            // Moves on only after a well-formed row, so a bad one leaves the last good count as
            // the minimum.
            soulsBefore = step.need_items.front().count;
        }
        if (step.extra_attrs)
            findings.expectEqual(step.desc, std::string_view(starBonusText(*step.extra_attrs)),
                                 "the text tells the bonus");
    }
}

}  // namespace palace
