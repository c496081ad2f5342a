// The two small forms that only the item catalogue writes: what using an item does, and how an asset is topped up.
#pragma once

#include <string_view>
#include <variant>

#include "common/forms/Fields.h"
#include "common/forms/WindowLink.h"

namespace palace {

/// "{1,10000}": a kind and its value. The empty text and a single blank both mean no effect.
struct ItemEffect {
    /// Other kinds are kept as they are written, for the game on top.
    enum class Kind { None = 0, GrantCopper = 1, OpenMultiDayPack = 50 };

    Kind kind = Kind::None;
    int value = 0;

    static ItemEffect parse(std::string_view text);
    bool operator==(const ItemEffect&) const = default;
    PALACE_FIELDS(kind, value)
};

struct AssetGetAction {
    /// "item_51008": use that item from the bag.
    struct UseItem {
        ItemId item;

        bool operator==(const UseItem&) const = default;
        PALACE_FIELDS(item)
    };

    /// "buy_10002": buy the amount of the asset that the way's name tells.
    struct Buy {
        ItemId asset;

        bool operator==(const Buy&) const = default;
        PALACE_FIELDS(asset)
    };

    /// "shop_2_2_22007"
    struct OpenShop {
        int store;
        int page;
        int goods;

        bool operator==(const OpenShop&) const = default;
    };

    std::variant<UseItem, Buy, OpenShop, WindowLink> action;

    static AssetGetAction parse(std::string_view text);
    bool operator==(const AssetGetAction&) const = default;
    PALACE_FIELDS(action)
};

}  // namespace palace
