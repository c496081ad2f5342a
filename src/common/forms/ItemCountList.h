// Items with their counts, "{10000,400},{10005,10}": the form of nearly every cost and reward.
#pragma once

#include <string>
#include <vector>

#include "common/forms/Fields.h"

namespace palace {

struct ItemCount {
    ItemId id{};
    std::int64_t count = 0;

    bool operator==(const ItemCount&) const = default;
    PALACE_FIELDS(id, count)
};

using ItemCountList = std::vector<ItemCount>;

/// A list of one item; the empty list for a count of 0.
ItemCountList itemsOf(ItemId item, std::int64_t count);

std::int64_t countOf(const ItemCountList& items, ItemId item);

/// Adds to the counts of items that the list already names, and appends the others.
void addItems(ItemCountList& items, const ItemCountList& more);

/// The list `times` over; the empty list for 0.
ItemCountList multiplied(const ItemCountList& items, std::int64_t times);

/// Whether two lists hold the same amounts, in whatever order.
bool sameItems(const ItemCountList& a, const ItemCountList& b);

/// The list as a table writes it.
std::string toString(const ItemCountList& items);

/// What the check reports of a list that loads but breaks the form's rules; empty if nothing.
std::string flawOf(const ItemCountList& items);

}  // namespace palace
