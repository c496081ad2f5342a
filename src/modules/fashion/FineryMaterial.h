// The forty materials that finery is produced from and enhanced with: eight, from plain to fine, for each of the types
// 1 to 5.
#pragma once

#include <optional>

#include "modules/fashion/FashionIds.h"

namespace palace {

/// A material's id taken apart: 11000 + 10 × (type − 1) + rank.
struct FineryMaterial {
    PieceType type;
    int rank;  // 0 to 7

    static constexpr std::optional<FineryMaterial> of(ItemId item) {
        constexpr ItemId first{11000};
        constexpr int ranks = 8;
        if (item < first) return std::nullopt;
        const int index = raw(item) - raw(first);
        const FineryMaterial material{stepped(PieceType::Hair, index / 10), index % 10};
        if (material.type > PieceType::Handheld || material.rank >= ranks) return std::nullopt;
        return material;
    }
};

}  // namespace palace
