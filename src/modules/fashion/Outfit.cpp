/*
 * Builds an outfit by wearing pieces in turn, so that of two pieces of one type the later one
 * stays.
 */
#include "modules/fashion/Outfit.h"

namespace palace {

std::string flawOf(const OutfitSlot& filled) {
    if (typeOf(filled.piece) == filled.slot) return {};
    return concat("piece ", filled.piece, " does not fit slot ", filled.slot);
}

Outfit::Outfit(std::span<const FashionId> pieces) {
    for (FashionId piece : pieces) wear(piece);
}

Outfit::Outfit(const OutfitSlotList& slots) {
    // The slot number is not used; the type comes from the piece's id.
    for (const OutfitSlot& filled : slots) wear(filled.piece);
}

void Outfit::wear(FashionId piece) {
    const auto type = typeOf(piece);
    if (!type) return;
    std::erase_if(pieces_, [&](FashionId worn) { return typeOf(worn) == type; });
    pieces_.push_back(piece);
}

}  // namespace palace
