/*
 * Splits a piece's id into kind, set, sex and unit by arithmetic alone, and builds an id from
 * those parts. `FashionParts::of` rejects what it can't place, and the type lookup rests on it.
 */
#include "modules/fashion/FashionIds.h"

#include <array>

#include "common/Bands.h"

namespace palace {
namespace {

using enum PieceType;

// The place in this list is the make-up code, so the order matters.
constexpr std::array makeupTypesByCode{Eyeliner, Lipstick, Eyebrows, Skin, Lens, Blusher, EyeShadow, Sticker};

struct IdRange {
    FashionKind kind;
    int first;
    int idsPerSet;
};

/// In the order of `FashionKind`.
constexpr std::array idRanges{
    IdRange{FashionKind::Finery, 10000, 20},
    IdRange{FashionKind::Makeup, 100000, 100},
    IdRange{FashionKind::Prince, 200000, 20},
};

}  // namespace

std::optional<PieceType> typeOf(MakeupCode code) {
    const PieceType* type = rowAtPlace(makeupTypesByCode, raw(code));
    return type ? std::optional(*type) : std::nullopt;
}

std::optional<FashionParts> FashionParts::of(FashionId id) {
    const IdRange* range = highestReached(idRanges, &IdRange::first, raw(id));
    const int unit = raw(id) % 10;
    // 100213 reaches the range from 100000: 213 / 100 gives series 2, and the units digit gives
    // code 3.
    if (!range || unit < raw(Hair) || unit > raw(OffHand)) return std::nullopt;
    return FashionParts{range->kind, (raw(id) - range->first) / range->idsPerSet, sexOf(id), unit};
}

FashionId FashionParts::id() const {
    const IdRange& range = idRanges.at(raw(kind));
    return FashionId{range.first + range.idsPerSet * set + 10 * raw(sex) + unit};
}

PieceType FashionParts::type() const {
    // `value` throws for a code outside 1 to 8. Parts from `of` stay within that; parts filled by
    // hand must too.
    return kind == FashionKind::Makeup ? typeOf(MakeupCode{unit}).value() : PieceType{unit};
}

std::optional<PieceType> typeOf(FashionId id) {
    const auto parts = FashionParts::of(id);
    return parts ? std::optional(parts->type()) : std::nullopt;
}

}  // namespace palace
