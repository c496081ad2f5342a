// Packs, which turn into other items when they are opened, and the windows in which items are used.
#pragma once

#include <chrono>
#include <optional>

#include "common/Bag.h"
#include "common/GameTime.h"
#include "common/Random.h"
#include "common/forms/WeightedItemList.h"
#include "modules/item/ItemData.h"

namespace palace {

/// A random pack's content: one list to draw one entry from, or bracket groups with one draw from each.
struct RandomPackContent {
    std::vector<std::vector<WeightedItem>> lists;
    bool grouped = false;

    static RandomPackContent parse(std::string_view text);
    PALACE_FIELDS(lists)
};

struct RandomPack {
    static constexpr std::string_view table = "item_gift_base";

    ItemId id;
    RandomPackContent items;

    PALACE_COLUMNS(id, items)
};

/// One row for each content that multi-day packs name by their effect of kind 50.
struct MultiDayPack {
    static constexpr std::string_view table = "item_gift_mul_gift";

    int id;
    WeightedOpeningList items;  // the list of each opening, in the order 7 to 1

    PALACE_COLUMNS(id, items)
};

struct ChoicePack {
    static constexpr std::string_view table = "item_gift_select";

    ItemId id;
    ItemCountList item;  // the choices, in the order shown

    PALACE_COLUMNS(id, item)
};

/// The kind of window in which an item is used. Other codes are kept as they are written, for the game on top.
enum class UseWindow { ExpElixir = 1, Consumable = 2, Gem = 3 };

struct ItemUseView {
    static constexpr std::string_view table = "item_use_view_item_use_view";

    ItemId base_id;
    UseWindow view_id;
    std::string_view ext;  // handed to the window as it stands

    PALACE_COLUMNS(base_id, view_id, ext)
};

struct QuickUseItem {
    static constexpr std::string_view table = "item_use_view_quick";

    ItemId base_id;

    PALACE_COLUMNS(base_id)
};

enum class PackKind { Random, Choice, MultiDay };

/// How far a multi-day pack has been opened.
struct MultiDayPackState {
    int openings = 0;                              // 0 to 7
    std::optional<std::chrono::sys_days> lastDay;  // the game day of the last opening

    bool operator==(const MultiDayPackState&) const = default;
};

struct MultiDayOpening {
    Exchange exchange;  // the pack is spent by its last opening
    MultiDayPackState after;

    bool operator==(const MultiDayOpening&) const = default;
};

inline constexpr int multiDayOpenings = 7;

class PackData {
public:
    explicit PackData(TableStore& tables);

    /// None for an item that is no pack.
    std::optional<PackKind> kindOf(ItemId pack) const;

    const RandomPack* randomPack(ItemId pack) const { return randomPacks_.find(pack); }
    const ChoicePack* choicePack(ItemId pack) const { return choicePacks_.find(pack); }

    /// The content that a multi-day pack names by its effect.
    const MultiDayPack* multiDayPack(ItemId pack) const;

    /// One draw from each list of the pack. The pack is spent.
    Result<Exchange> openRandomPack(ItemId pack, const Bag& bag, RandomSource& random) const;

    /// The entry at `choice`, counted from 0 in the order shown. The pack is spent.
    Result<Exchange> choose(ItemId pack, int choice, const Bag& bag) const;

    /// One draw from the list of the next opening, once a game day, seven times in all.
    Result<MultiDayOpening> openMultiDayPack(ItemId pack, const MultiDayPackState& state, Moment now, const Bag& bag,
                                             RandomSource& random) const;

    /// None for an item without a use window of this table.
    const ItemUseView* useWindow(ItemId item) const { return useViews_.find(item); }
    bool offeredForQuickUse(ItemId item) const { return quickUse_.contains(item); }

    void check(Findings& findings) const;

private:
    void checkRandomPacks(Findings& findings) const;
    void checkMultiDayPacks(Findings& findings) const;

    ItemData items_;
    Rows<RandomPack, &RandomPack::id> randomPacks_;
    Rows<MultiDayPack, &MultiDayPack::id> multiDayPacks_;
    Rows<ChoicePack, &ChoicePack::id> choicePacks_;
    Rows<ItemUseView, &ItemUseView::base_id> useViews_;
    Rows<QuickUseItem, &QuickUseItem::base_id> quickUse_;
};

}  // namespace palace
