// The item catalogue: everything that a player can own, spend or receive, currencies included.
#pragma once

#include <optional>

#include "common/forms/EffectId.h"
#include "common/forms/ImageName.h"
#include "common/forms/OutputWayList.h"
#include "common/table/Rows.h"
#include "modules/item/ItemForms.h"
#include "modules/item/ItemIds.h"

namespace palace {

PALACE_ID(SuitId)

/// How an item is used from the bag. Other codes are kept as they are written, for the game on top.
enum class ItemUse { Unusable = 0, Open = 1, Wear = 3 };

/// The columns that goods and gear have in common.
struct Item {
    ItemId base_id;
    std::string_view name;
    ItemType type;
    Quality quality;
    int overlap;  // how many one stack holds
    ItemUse use;
    EffectId spec_effect;
    ImageName icon_id;
    OutputWayList output_way;
    int get_play_action;
    ItemId price_type;
    int price;

    static constexpr auto defines = &Item::base_id;
};

/// Any item but gear.
struct ItemBase : Item {
    static constexpr std::string_view table = "item_base";

    ItemEffect effect;
    bool batch_use;
    std::string_view desc;

    PALACE_COLUMNS(base_id, name, type, quality, overlap, use, spec_effect, effect, batch_use, price_type, price, desc,
                   output_way, icon_id, get_play_action)
};

/// A gear piece. Its type is its slot.
struct ItemEqm : Item {
    static constexpr std::string_view table = "item_eqm";

    int lev;
    SuitId suit;  // 0 for a piece of no suit

    PALACE_COLUMNS(base_id, name, type, quality, overlap, use, spec_effect, lev, icon_id, suit, output_way,
                   get_play_action, price_type, price)
};

struct ItemTypeName {
    static constexpr std::string_view table = "item_type_id_name";

    ItemType type_id;
    std::string_view type_name;

    static constexpr auto defines = &ItemTypeName::type_id;
    PALACE_COLUMNS(type_id, type_name)
};

/// One way offered to a player who lacks an asset.
struct ItemGetAssets {
    static constexpr std::string_view table = "item_get_assets";

    int id;
    std::string_view name;  // empty where the way's item or window names itself
    ItemId baseId;
    AssetGetAction param;

    PALACE_COLUMNS(id, name, baseId, param)
};

class ItemData {
public:
    explicit ItemData(TableStore& tables);

    /// Goods or gear.
    const Item* item(ItemId id) const;
    const ItemBase* goods(ItemId id) const { return goods_.find(id); }
    const ItemEqm* gear(ItemId id) const { return gear_.find(id); }

    std::span<const ItemBase> allGoods() const { return goods_.all(); }
    std::span<const ItemEqm> allGear() const { return gear_.all(); }

    bool hasType(ItemId id, ItemType type) const;
    std::optional<ImageName> icon(ItemId id) const;
    std::optional<std::string_view> typeName(ItemType type) const {
        return types_.value(&ItemTypeName::type_name, type);
    }

    /// In the order of their ids.
    RowGroup<ItemGetAssets> topUpWays(ItemId asset) const { return topUps_.group(asset); }

    void check(Findings& findings) const;

private:
    void checkGoods(const ItemBase& goods, Findings& findings) const;

    Rows<ItemBase, &ItemBase::base_id> goods_;
    Rows<ItemEqm, &ItemEqm::base_id> gear_;
    Rows<ItemTypeName, &ItemTypeName::type_id> types_;
    Rows<ItemGetAssets, &ItemGetAssets::baseId, &ItemGetAssets::id> topUps_;
};

}  // namespace palace
