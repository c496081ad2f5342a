/*
 * Counts the different pieces a hero wears of each suit, looks up the bonus rows those counts
 * reach, and folds them into one attribute block. attributesOf rests on bonusesOf, so the list of
 * bonuses and the sum of attributes follow one rule. check holds the bonus table against its own
 * rules and against the gear table.
 */
#include "modules/forge/GearSuitData.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "common/table/Findings.h"
#include "modules/forge/RowOrder.h"

namespace palace {

GearSuitData::GearSuitData(TableStore& tables) : gear_(tables), bonuses_(tables) {}

std::optional<std::string_view> GearSuitData::name(SuitId suit) const {
    const EqmSuit* first = bonuses_.group(suit).first();
    return first ? std::optional(first->name) : std::nullopt;
}

std::vector<const EqmSuit*> GearSuitData::bonusesOf(std::span<const ItemId> worn) const {
    std::map<SuitId, int> counts;
    for (ItemId piece : std::set(worn.begin(), worn.end()))
        if (const auto suit = gear_.suit(piece)) ++counts[*suit];

    std::vector<const EqmSuit*> earned;
    // With rows for 2, 4 and 6 pieces, a count of 5 earns the rows for 2 and 4. The map walks the
    // suits by ascending id, so the order of the worn pieces does not affect the order of the
    // result.
    for (const auto& [suit, count] : counts)
        for (const EqmSuit& bonus : bonuses_.group(suit))
            if (bonus.num <= count) earned.push_back(&bonus);
    return earned;
}

AttrBlock GearSuitData::attributesOf(std::span<const ItemId> worn) const {
    AttrBlock block;
    for (const EqmSuit* bonus : bonusesOf(worn)) block = applyChanges(block, bonus->attr);
    return block;
}

void GearSuitData::check(Findings& findings) const {
    expectRowOrder(
        bonuses_, [](const EqmSuit& row) { return std::tie(row.id, row.num); },
        "the rows stand in the order of id, then number of pieces", findings);
    for (const EqmSuit& bonus : bonuses_) {
        findings.expect(bonus.num >= 2 && bonus.num <= gearSlotCount, bonus.num, "a suit bonus is for 2 to ",
                        gearSlotCount, " pieces");
        findings.expect(std::ranges::none_of(bonus.attr, &AttrChange::relative), bonus.attr,
                        "a suit grants flat amounts only");
        findings.expect(!bonus.name.empty(), bonus.name, "a suit needs a name");
        // The dereference relies on the group of bonus.id holding at least this row; the name is
        // compared with that of the suit's first row.
        findings.expectEqual(bonus.name, *name(bonus.id), "a suit has one name");
    }
    std::map<SuitId, int> pieces;
    for (const ItemEqm& piece : gear_.items().allGear())
        if (piece.suit != SuitId{}) ++pieces[piece.suit];
    for (const auto& [suit, count] : pieces)
        if (const EqmSuit* first = bonuses_.group(suit).first())
            findings.expect(!bonuses_.find(suit, count + 1), *first, "the suit has only ", count, " pieces");
}

}  // namespace palace
