/*
 * Keeps a count for each item and settles a price in two steps: `pay` checks it and describes the
 * exchange, and `apply` checks again before it changes the counts.
 */
#include "common/Bag.h"

#include <algorithm>

namespace palace {

std::int64_t Bag::count(ItemId item) const {
    const auto found = counts_.find(item);
    return found == counts_.end() ? 0 : found->second;
}

bool Bag::covers(const ItemCountList& cost) const {
    return std::ranges::all_of(cost,
                               [&](const ItemCount& price) { return count(price.id) >= countOf(cost, price.id); });
}

Result<Exchange> Bag::pay(ItemCountList cost, ItemCountList gain) const {
    if (!covers(cost)) return Refusal::NotEnoughItems;
    return Exchange{std::move(cost), std::move(gain)};
}

void Bag::add(const ItemCountList& items) {
    for (const auto& [id, count] : items) counts_[id] += count;
}

bool Bag::apply(const Exchange& exchange) {
    if (!covers(exchange.paid)) return false;
    // Nothing is taken until the whole price has passed, so a refusal cannot leave it half paid.
    for (const auto& [id, count] : exchange.paid) counts_[id] -= count;
    add(exchange.granted);
    return true;
}

}  // namespace palace
