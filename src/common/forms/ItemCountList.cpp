/*
 * Does the arithmetic on lists of items and counts, which are plain vectors searched from front to
 * back. An item may occur in several entries: sums and comparisons add them up, and only the flaw
 * check objects.
 */
#include "common/forms/ItemCountList.h"

#include <algorithm>

namespace palace {

ItemCountList itemsOf(ItemId item, std::int64_t count) {
    return count == 0 ? ItemCountList{} : ItemCountList{{item, count}};
}

std::int64_t countOf(const ItemCountList& items, ItemId item) {
    std::int64_t total = 0;
    for (const auto& [id, count] : items)
        if (id == item) total += count;
    return total;
}

// An item found goes to its first entry, which stays even if its count becomes 0; a new item with
// count 0 is not appended.
void addItems(ItemCountList& items, const ItemCountList& more) {
    for (const ItemCount& added : more) {
        const auto held = std::ranges::find(items, added.id, &ItemCount::id);
        if (held != items.end())
            held->count += added.count;
        else if (added.count != 0)
            items.push_back(added);
    }
}

ItemCountList multiplied(const ItemCountList& items, std::int64_t times) {
    ItemCountList product = times == 0 ? ItemCountList{} : items;
    for (ItemCount& item : product) item.count *= times;
    return product;
}

// Both directions are needed, or an item that only `b` names would go unnoticed. {1,2},{1,3}
// equals {1,5}, and an entry with count 0 equals a missing one.
bool sameItems(const ItemCountList& a, const ItemCountList& b) {
    const auto agree = [&](const ItemCount& item) { return countOf(a, item.id) == countOf(b, item.id); };
    return std::ranges::all_of(a, agree) && std::ranges::all_of(b, agree);
}

std::string toString(const ItemCountList& items) {
    std::string text;
    for (const auto& [id, count] : items) text += concat(text.empty() ? "{" : ",{", id, ',', count, '}');
    return text;
}

std::string flawOf(const ItemCountList& items) {
    for (const auto& [id, count] : items) {
        if (count < 1) return concat("the count of item ", id, " is not positive");
        if (std::ranges::count(items, id, &ItemCount::id) > 1) return concat("item ", id, " is named twice");
    }
    return {};
}

}  // namespace palace
