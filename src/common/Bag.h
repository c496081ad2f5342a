// What a player holds, and the one way in which a rule asks for a price.
#pragma once

#include <initializer_list>
#include <map>

#include "common/Result.h"
#include "common/forms/ItemCountList.h"

namespace palace {

/// What the caller takes from the player and gives to the player.
struct Exchange {
    ItemCountList paid;
    ItemCountList granted;

    bool operator==(const Exchange&) const = default;
};

class Bag {
public:
    Bag() = default;
    Bag(std::initializer_list<ItemCount> items) { add(items); }
    explicit Bag(const ItemCountList& items) { add(items); }

    std::int64_t count(ItemId item) const;
    bool covers(const ItemCountList& cost) const;

    /// The exchange of a cost for a gain, if the bag covers the cost. The bag itself stays as it is.
    Result<Exchange> pay(ItemCountList cost, ItemCountList gain = {}) const;

    void add(const ItemCountList& items);

    /// Carries out an exchange; false, and no change, if the bag no longer covers it.
    [[nodiscard]] bool apply(const Exchange& exchange);

private:
    std::map<ItemId, std::int64_t> counts_;
};

}  // namespace palace
