/*
 * Decides exchanges under a VIP allowance, completed collections and items used on monsters, each
 * from its own tables. The player's state comes in as arguments and the bag is const, so a
 * successful exchange still has to be carried out by the caller.
 */
#include "modules/activate_operate/FestivalActivityData.h"

#include "common/table/Findings.h"

namespace palace {

FestivalActivityData::FestivalActivityData(TableStore& tables)
    : allowances_(tables), pieces_(tables), rewardedSets_(tables), monsters_(tables) {}

Result<int> FestivalActivityData::exchange(VipLevel vip, int made, int wanted) const {
    const auto allowed = allowance(vip);
    if (!allowed) return Refusal::Unknown;
    if (made < 0 || wanted < 1) return Refusal::OutOfRange;
    // The sum is made in 64 bits, so a huge wanted cannot overflow. With 130 allowed and 100 made,
    // wanting 30 leaves 0, and wanting 31 is UsedUp.
    if (std::int64_t{made} + wanted > *allowed) return Refusal::UsedUp;
    return *allowed - made - wanted;
}

Result<Exchange> FestivalActivityData::completeCollection(CollectionId set, const Bag& bag, bool claimed) const {
    ItemCountList pieces;
    for (const CollectionPiece& piece : pieces_.group(set)) addItems(pieces, itemsOf(piece.item_id, 1));
    // A set needs both pieces and a reward row. This comes before the claimed test, so an unknown
    // set is Unknown whatever the caller says.
    if (pieces.empty() || !rewardedSets_.contains(set)) return Refusal::Unknown;
    if (claimed) return Refusal::AlreadyDone;
    return bag.pay(pieces);
}

Result<Exchange> FestivalActivityData::useItemOn(int place, const Bag& bag, RandomSource& random) const {
    const YearMonster* target = monster(place);
    if (!target) return Refusal::Unknown;
    const ItemCountList used = itemsOf(target->item_id, 1);
    // Tested before the draw, so a refusal here leaves the random source untouched.
    if (!bag.covers(used)) return Refusal::NotEnoughItems;

    const WeightedItem* drawn = drawByWeight(target->reward, random);
    if (!drawn) return Refusal::Unknown;
    return Exchange{used, {drawn->prize()}};
}

void FestivalActivityData::check(Findings& findings) const {
    // A missing row is reported and its number is then not compared. VIP 7 must have 100 × 2 + 30
    // × 1 = 230.
    for (VipLevel vip = 0; vip <= highestVipLevel; ++vip)
        if (const auto* row = allowances_.find(vip); findings.expect(row, allowances_, "VIP ", vip, " needs a row"))
            findings.expectEqual(row->num, 100 * (vip / 3) + 30 * (vip % 3), "100 × (VIP div 3) + 30 × (VIP mod 3)");

    for (const CollectionReward& set : rewardedSets_)
        findings.expectCounting(pieces_.group(set.base_id_group), &CollectionPiece::base_id, 1);

    findings.expectCounting(monsters_, &YearMonster::monsterId, 1);
    for (const YearMonster& monster : monsters_) {
        findings.expectEqual(monster.effects, raw(monster.item_id), "the effect is that of the item");
        // The weights must sum to Rate::whole, so that each weight is directly its entry's share
        // of the whole.
        std::int64_t total = 0;
        for (const WeightedItem& entry : monster.reward) total += entry.weight;
        findings.expect(total == Rate::whole, monster.reward, "the weights sum to ", total, ", not to ", Rate::whole);
    }
}

}  // namespace palace
