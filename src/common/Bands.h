// Finding the row that a number falls into. The rows may stand in any order; a number outside them gives null.
#pragma once

#include <cstdint>
#include <functional>
#include <iterator>

namespace palace {

template <class Range>
using RowPointer = decltype(&*std::begin(std::declval<const Range&>()));

/// The row with the highest threshold that the value reaches: the level for some EXP, the grade for a score.
template <class Range, class Threshold, class Value>
RowPointer<Range> highestReached(const Range& rows, Threshold threshold, const Value& value) {
    RowPointer<Range> best = nullptr;
    for (const auto& row : rows) {
        const auto bound = std::invoke(threshold, row);
        if (bound <= value && (!best || std::invoke(threshold, *best) <= bound)) best = &row;
    }
    return best;
}

/// The row with the lowest upper limit that the value does not pass.
template <class Range, class Limit, class Value>
RowPointer<Range> lowestCovering(const Range& rows, Limit limit, const Value& value) {
    RowPointer<Range> best = nullptr;
    for (const auto& row : rows) {
        const auto bound = std::invoke(limit, row);
        if (value <= bound && (!best || bound < std::invoke(limit, *best))) best = &row;
    }
    return best;
}

/// The first row whose two bounds, both included, hold the value.
template <class Range, class Lowest, class Highest, class Value>
RowPointer<Range> bandHolding(const Range& rows, Lowest lowest, Highest highest, const Value& value) {
    for (const auto& row : rows)
        if (std::invoke(lowest, row) <= value && value <= std::invoke(highest, row)) return &row;
    return nullptr;
}

/// The row of a place, counted from 1, in a table whose order alone gives the places.
template <class Range>
RowPointer<Range> rowAtPlace(const Range& rows, std::int64_t place) {
    return place >= 1 && place <= std::ssize(rows) ? &rows[place - 1] : nullptr;
}

}  // namespace palace
