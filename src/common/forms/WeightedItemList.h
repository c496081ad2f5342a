// Items to be drawn by weight. Each column has one entry layout; all of them decode to the same `WeightedItem`.
#pragma once

#include <string>
#include <vector>

#include "common/forms/BraceList.h"
#include "common/forms/ItemCountList.h"

namespace palace {

/// The layouts of an entry, by how many numbers they hold.
enum class EntryLayout {
    Weight = 2,           // {item, weight}
    CountWeight = 3,      // {item, count, weight}
    FlagCountWeight = 4,  // {item, flag, count, weight}
    WithExtra = 5,        // {item, flag, count, weight, extra}
    WithSixth = 6,        // {item, flag, count, weight, extra, sixth}
};

struct WeightedItem {
    ItemId id{};
    bool flag = false;  // marks the precious prizes of a list
    int count = 1;
    int weight = 0;
    int extra = 0;
    int sixth = 1;

    ItemCount prize() const { return {id, count}; }

    static WeightedItem read(BraceReader& reader, EntryLayout layout);
    bool operator==(const WeightedItem&) const = default;
    PALACE_FIELDS(id, flag, count, weight, extra, sixth)
};

std::string flawOf(const WeightedItem& entry);

template <EntryLayout Layout>
struct WeightedEntry : WeightedItem {
    static WeightedEntry read(BraceReader& reader) { return {WeightedItem::read(reader, Layout)}; }
};

/// One list to draw from, with `drawByWeight`.
template <EntryLayout Layout>
using WeightedItemList = std::vector<WeightedEntry<Layout>>;

/// Bracket groups of six-number entries, each a list of its own.
using WeightedItemGroups = std::vector<WeightedItemList<EntryLayout::WithSixth>>;

/// {k, [entries]}: the list of a pack's k-th opening.
struct WeightedOpening {
    int opening = 0;
    WeightedItemList<EntryLayout::FlagCountWeight> entries;

    PALACE_FIELDS(opening, entries)
};

using WeightedOpeningList = std::vector<WeightedOpening>;

}  // namespace palace
