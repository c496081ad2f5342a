// What one figure wears, and the form in which tables write it: "{1,10201},{2,10202},{10,120001}".
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "common/forms/Fields.h"
#include "modules/fashion/FashionIds.h"

namespace palace {

struct OutfitSlot {
    PieceType slot{};
    FashionId piece{};

    bool operator==(const OutfitSlot&) const = default;
    PALACE_FIELDS(slot, piece)
};

using OutfitSlotList = std::vector<OutfitSlot>;

std::string flawOf(const OutfitSlot& filled);

/// Finery and make-up, at most one piece of each type. Any list of pieces converts to one, by wearing them in turn.
class Outfit {
public:
    Outfit() = default;
    Outfit(std::span<const FashionId> pieces);
    Outfit(const std::vector<FashionId>& pieces) : Outfit(std::span(pieces)) {}
    Outfit(std::initializer_list<FashionId> pieces) : Outfit(std::span(pieces)) {}
    Outfit(const OutfitSlotList& slots);

    /// Takes off the piece of the same type, if any. A number that is no piece's id changes nothing.
    void wear(FashionId piece);

    /// In the order in which they were put on.
    const std::vector<FashionId>& pieces() const { return pieces_; }

private:
    std::vector<FashionId> pieces_;
};

}  // namespace palace
