// What an item's id and type tell without a table: which items are assets, and a gear piece's series and slot.
#pragma once

#include <optional>

#include "common/Ids.h"

namespace palace {

/// The types that rules ask for by name. `item_type_id_name` lists them all.
namespace item_type {

inline constexpr ItemType headwear{101};  // the first of the gear slots
inline constexpr ItemType randomPack{303};
inline constexpr ItemType optionalPack{304};
inline constexpr ItemType multiplePacks{307};
inline constexpr ItemType soul{501};
inline constexpr ItemType flower{502};
inline constexpr ItemType arrayPiece{503};
inline constexpr ItemType cuisine{701};
inline constexpr ItemType seed{702};
inline constexpr ItemType crop{703};
inline constexpr ItemType fish{704};

}  // namespace item_type

/// Each of the types 1 to 19 has one item, a currency or a counter.
constexpr std::optional<ItemId> assetOf(ItemType type) {
    if (raw(type) < 1 || raw(type) > 19) return std::nullopt;
    return ItemId{9999 + raw(type)};
}

inline constexpr int gearSlotCount = 5;

constexpr bool isGear(ItemId item) {
    return item >= ItemId{110000};
}

/// A gear id taken apart: 10000 × series + index. A series has two halves, each with one piece for every slot.
struct GearId {
    int series;
    int index;

    static constexpr std::optional<GearId> of(ItemId item) {
        if (!isGear(item)) return std::nullopt;
        return GearId{raw(item) / 10000, raw(item) % 10};
    }

    constexpr ItemId item() const { return ItemId{series * 10000 + index}; }
    constexpr ItemType slot() const { return stepped(item_type::headwear, index % gearSlotCount); }

    /// The piece of the same slot in the other half. The two show each other's icon.
    constexpr GearId counterpart() const { return {series, (index + gearSlotCount) % (2 * gearSlotCount)}; }
};

}  // namespace palace
