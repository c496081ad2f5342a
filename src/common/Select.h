// Picking the rows that suit a player or a moment, where no key can find them.
#pragma once

#include <vector>

#include "common/Bands.h"

namespace palace {

/// The rows that pass the test, in their order.
template <class Range, class Test>
std::vector<RowPointer<Range>> selectRows(const Range& rows, Test passes) {
    std::vector<RowPointer<Range>> selected;
    for (const auto& row : rows)
        if (passes(row)) selected.push_back(&row);
    return selected;
}

}  // namespace palace
