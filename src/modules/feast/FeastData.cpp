/*
 * Answers what a feast costs, whom it admits and what it pays out, from its tables alone. Nothing
 * about a running feast is kept here: the caller passes in guests, times done and contributions,
 * and gets back a refusal or what is to be exchanged. The bag is only read, so applying an
 * exchange and recording the new counts is up to the caller. A kind's round picks its block of
 * visits, steps, places and end rewards.
 */
#include "modules/feast/FeastData.h"

#include <algorithm>
#include <numeric>

#include "common/Assets.h"
#include "common/Claim.h"
#include "common/Select.h"
#include "common/table/Findings.h"

namespace palace {
namespace {

void checkFlower(const FeastFlower& flower, Findings& findings) {
    const bool firework = flower.type == FeastFlower::Kind::Firework;
    findings.expectEqual(flower.flower_id, firework ? ItemId{} : ItemId{flower.id}, "a flower is the item of its id");
    // Holds in two cases: a firework with a named effect, or a flower with an empty one.
    findings.expect(firework != flower.effect_id.name.empty(), flower.effect_id, "fireworks alone have an effect");
    const std::int64_t gold = countOf(flower.cost, asset::gold);
    findings.expect(flower.contr == gold && flower.charisma == gold, flower,
                    "contribution and charisma equal the Gold paid");
}

}  // namespace

FeastData::FeastData(TableStore& tables)
    : kinds_(tables),
      actions_(tables),
      flowers_(tables),
      visits_(tables),
      steps_(tables),
      ranks_(tables),
      endRewards_(tables) {}

Result<Exchange> FeastData::hold(int kindId, const Bag& bag) const {
    const FeastKind* chosen = kind(kindId);
    if (!chosen) return Refusal::Unknown;
    return bag.pay(chosen->cost);
}

Result<> FeastData::admit(const FeastKind& kind, int guests, Moment start, Moment now) const {
    // The start belongs to the feast and the end does not: with a time of 3600, a guest is
    // admitted at second 0 and refused at second 3600. The guests counted are those already there,
    // so with num 50 the fiftieth still gets in at a count of 49.
    if (now < start || now >= kind.endsAt(start)) return Refusal::Closed;
    if (guests >= kind.num) return Refusal::UsedUp;
    return Allowed{};
}

Result<FeastContribution> FeastData::act(int type, int timesDone, const Bag& bag) const {
    const FeastAction* chosen = action(type);
    if (!chosen) return Refusal::Unknown;
    // An empty number skips the limit. A spent limit is reported before a lack of items.
    if (chosen->number && timesDone >= *chosen->number) return Refusal::UsedUp;
    if (!bag.covers(chosen->cost)) return Refusal::NotEnoughItems;
    // Charisma stays 0 and the effect empty, since only flowers and fireworks bring them.
    return FeastContribution{{chosen->cost, chosen->reward}, chosen->contr};
}

Result<FeastContribution> FeastData::sendFlower(int id, const Bag& bag) const {
    const FeastFlower* sent = flower(id);
    if (!sent) return Refusal::Unknown;
    if (!bag.covers(sent->cost)) return Refusal::NotEnoughItems;
    return FeastContribution{{.paid = sent->cost}, sent->contr, sent->charisma, sent->effect_id};
}

Result<ItemCountList> FeastData::claimStep(const FeastKind& kind, int stepContribution, int contribution,
                                           bool claimed) const {
    // The step is looked up by its exact contr, not by the highest one reached; whether the guest
    // has reached it is tested afterwards.
    const FeastStep* step = steps_.find(kind.round, stepContribution);
    if (!step) return Refusal::Unknown;
    return claimOnce(step->reward, contribution >= step->contr, claimed);
}

std::vector<const FeastVisit*> FeastData::visits(const FeastKind& kind, int before, int after) const {
    // The lower bound is left out because that visit came with the previous rise. From 100 to 300,
    // the visits at 200 and 300 come, but not the one at 100; with no rise, none comes.
    return selectRows(visits_.group(kind.round),
                      [&](const FeastVisit& visit) { return before < visit.number && visit.number <= after; });
}

std::vector<ItemCountList> FeastData::rankRewards(const FeastKind& kind, std::span<const int> contributions) const {
    std::vector<std::size_t> byPlace(contributions.size());
    std::iota(byPlace.begin(), byPlace.end(), std::size_t{0});
    // Sorts guest indexes, not contributions, so that each reward can go back to its guest's
    // position. Contributions of 5, 0 and 9 give the order 2, 0, 1: guest 2 takes place 1 and
    // guest 0 place 2. The sort must be stable for ties to keep the given order.
    std::ranges::stable_sort(byPlace, std::greater{}, [&](std::size_t guest) { return contributions[guest]; });

    std::vector<ItemCountList> rewards(contributions.size());
    int place = 0;
    for (std::size_t guest : byPlace) {
        const FeastRankReward* paid = ranks_.find(kind.round, ++place);
        // Guests without a contribution sort behind all who have one, so skipping them here shifts
        // nobody's place. A place without a row leaves the reward empty.
        if (paid && contributions[guest] > 0) rewards[guest] = paid->reward;
    }
    return rewards;
}

void FeastData::check(Findings& findings) const {
    for (const FeastKind& kind : kinds_) {
        findings.expect(kind.num > 0 && kind.time > 0, kind, "a feast needs guests and a duration");
        checkRewardSet(kind, findings);
    }
    for (const FeastFlower& flower : flowers_) checkFlower(flower, findings);
}

void FeastData::checkRewardSet(const FeastKind& kind, Findings& findings) const {
    const FeastRewardSet set = kind.round;
    const bool whole =
        !visits_.group(set).empty() && !steps(kind).empty() && !ranks_.group(set).empty() && !endRewards(kind).empty();
    if (!findings.expect(whole, kind.round, "a reward set needs visits, steps, a ranking and end rewards")) return;

    // Set 2 starts at id 20001 in each of the three tables.
    const auto firstId = static_cast<int>(std::int64_t{10000} * raw(set) + 1);
    findings.expectCounting(visits_.group(set), &FeastVisit::id, firstId);
    findings.expectCounting(steps(kind), &FeastStep::id, firstId);
    findings.expectCounting(ranks_.group(set), &FeastRankReward::id, firstId);
    // rankRewards looks places up by number, counting from 1, so a gap would leave that place
    // unpaid.
    findings.expectCounting(ranks_.group(set), &FeastRankReward::number, 1);
}

}  // namespace palace
