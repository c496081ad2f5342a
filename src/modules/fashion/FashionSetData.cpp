/*
 * Decides whether a player owns a whole set, and checks that the sets in the table are well
 * formed. `check` puts both piece lists of a set, the one shown and the one to be owned, through
 * the same tests.
 */
#include "modules/fashion/FashionSetData.h"

#include <algorithm>

#include "common/table/Findings.h"

namespace palace {
namespace {

/// What the sets of one type are made of.
struct SetMakings {
    FashionKind kind;
    PieceType firstSlot;
    PieceType lastSlot;
    std::size_t fewest;
    std::size_t most;
};

constexpr SetMakings finerySet{FashionKind::Finery, PieceType::Hair, PieceType::Handheld, 3, 5};
constexpr SetMakings makeupSet{FashionKind::Makeup, PieceType::Eyeliner, PieceType::Sticker, 6, 7};

void checkPieces(const FashionSet& set, const OutfitSlotList& slots, Findings& findings) {
    const SetMakings& makings = set.type == FashionSet::Type::Finery ? finerySet : makeupSet;
    // A wrong count ends the test here, because `front` and `back` below need at least one entry.
    if (!findings.expect(slots.size() >= makings.fewest && slots.size() <= makings.most, slots, "expected ",
                         makings.fewest, " to ", makings.most, " pieces"))
        return;

    // Looks for a neighbour that is not greater, so a slot used twice fails too. With the order
    // proven, testing the first and last slot covers those between.
    const bool ascending = std::ranges::adjacent_find(slots, std::greater_equal{}, &OutfitSlot::slot) == slots.end();
    findings.expect(ascending && slots.front().slot >= makings.firstSlot && slots.back().slot <= makings.lastSlot,
                    slots, "the slots ascend within ", makings.firstSlot, " to ", makings.lastSlot);

    // The first piece sets the set number for the rest; if its id can't be split, every piece is
    // reported.
    const auto first = FashionParts::of(slots.front().piece);
    for (const OutfitSlot& filled : slots) {
        const auto parts = FashionParts::of(filled.piece);
        findings.expect(
            first && parts && parts->kind == makings.kind && parts->set == first->set && parts->sex == set.sex, slots,
            "piece ", filled.piece, " is of another set or sex");
    }
}

}  // namespace

bool FashionSet::isComplete(const std::set<FashionId>& owned) const {
    // Extra pieces don't matter, and an empty list would count as complete.
    return std::ranges::all_of(sets, [&](const OutfitSlot& needed) { return owned.contains(needed.piece); });
}

FashionSetData::FashionSetData(TableStore& tables) : sets_(tables), categories_(tables) {}

void FashionSetData::check(Findings& findings) const {
    for (const FashionSet& set : sets_) {
        checkPieces(set, set.show, findings);
        checkPieces(set, set.sets, findings);
        // The group holds at least this set, so `first` has a row to give.
        findings.expectEqual(set.tname, category(set.ftype).first()->tname, "a category has one name");
    }
}

}  // namespace palace
