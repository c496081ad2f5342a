/*
 * Orders the row positions by key once, then answers each prefix by binary search. The spans it
 * returns view its own vectors and last no longer than they do.
 */
#include "common/table/RowIndex.h"

#include <algorithm>
#include <numeric>

namespace palace {

RowIndex::RowIndex(std::size_t rowCount, KeyOf keyOf) : keyOf_(std::move(keyOf)), order_(rowCount) {
    std::iota(order_.begin(), order_.end(), 0);
    std::vector<RowKey> keys;
    keys.reserve(rowCount);
    for (std::uint32_t position : order_) keys.push_back(keyOf_(position));
    // Most tables stand in the order of their keys already, and one pass shows it.
    if (std::ranges::adjacent_find(keys, std::greater_equal{}) != keys.end()) {
        // Equal neighbours lead here too, so strictly rising keys skip both steps. Stability keeps
        // equal keys in written order: keys 5, 3, 5 give the order 1, 0, 2, and position 2 is the
        // repeated one.
        std::ranges::stable_sort(order_, [&](std::uint32_t a, std::uint32_t b) { return keys[a] < keys[b]; });
        for (std::size_t i = 1; i < rowCount; ++i)
            if (keys[order_[i]] == keys[order_[i - 1]]) repeated_.push_back(order_[i]);
    }
    firstNumbers_.reserve(rowCount);
    for (std::uint32_t position : order_) {
        firstNumbers_.push_back(keys[position][0].number);
        // Text parts all have the number 0, so the numbers alone cannot tell them apart and
        // `matching` must compare whole parts.
        firstIsText_ |= !keys[position][0].text.empty();
    }
}

RowPositions RowIndex::matching(std::span<const KeyPart> prefix) const {
    if (prefix.empty()) return order_;
    const auto [low, high] = std::ranges::equal_range(firstNumbers_, prefix[0].number);
    const auto begin = order_.begin() + (low - firstNumbers_.begin());
    const auto end = order_.begin() + (high - firstNumbers_.begin());
    if (prefix.size() == 1 && !firstIsText_) return {begin, end};

    // Compares only as many parts as the prefix has, which may be three at most.
    const auto compare = [&](std::uint32_t position) {
        const RowKey key = keyOf_(position);
        return std::lexicographical_compare_three_way(key.begin(), key.begin() + prefix.size(), prefix.begin(),
                                                      prefix.end());
    };
    const auto first = std::partition_point(begin, end, [&](std::uint32_t row) { return compare(row) < 0; });
    return {first, std::partition_point(first, end, [&](std::uint32_t row) { return compare(row) <= 0; })};
}

}  // namespace palace
