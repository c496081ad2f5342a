// What a `FashionId` tells without a table: its kind, set or series, sex and type are all in its digits.
#pragma once

#include <optional>

#include "common/Codes.h"

namespace palace {

/// The slot that a piece fills. A figure wears one piece of each.
enum class PieceType {
    Hair = 1,
    Headwear,
    Jewelry,
    Clothes,
    Handheld,
    Body,
    Ornament,  // this and the next are types of extra looks; the catalogue has no such pieces
    OffHand,
    Skin,
    Eyeliner,
    Lipstick,
    Eyebrows,
    Lens,
    Blusher,
    EyeShadow,
    Sticker,
};

constexpr CodeRange codeRange(PieceType) {
    return {raw(PieceType::Hair), raw(PieceType::Sticker)};
}

constexpr bool isMakeup(PieceType type) {
    return type >= PieceType::Skin;
}

/// 1 to 8: the units digit of a make-up's id.
enum class MakeupCode {};

std::optional<PieceType> typeOf(MakeupCode code);

/// The images of finery set s lie in this resource folder plus s.
inline constexpr int firstFineryFolder = 10001;

enum class FashionKind { Finery, Makeup, Prince };

/// A `FashionId` taken apart.
struct FashionParts {
    FashionKind kind;
    int set;  // of a make-up, its series
    Sex sex;
    int unit;  // of a make-up, its `MakeupCode`; otherwise its type

    /// None below the first id, and for a units digit that names no type.
    static std::optional<FashionParts> of(FashionId id);

    FashionId id() const;
    PieceType type() const;

    bool operator==(const FashionParts&) const = default;
};

constexpr Sex sexOf(FashionId id) {
    return raw(id) / 10 % 2 == 0 ? Sex::Female : Sex::Male;
}

/// The same piece for the other sex.
constexpr FashionId twinOf(FashionId id) {
    return stepped(id, sexOf(id) == Sex::Female ? 10 : -10);
}

std::optional<PieceType> typeOf(FashionId id);

}  // namespace palace
