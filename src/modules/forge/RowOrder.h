// The check of a table without a key whose rows must stand in the order of several columns.
#pragma once

#include <string_view>

#include "common/table/Findings.h"

namespace palace {

/// Reports each row whose identity, such as `std::tie(row.id, row.quality)`, does not follow that of the row before.
template <class Range, class Identity>
void expectRowOrder(const Range& rows, Identity identity, std::string_view rule, Findings& findings) {
    for (std::size_t at = 1; at < rows.size(); ++at)
        findings.expect(identity(rows[at - 1]) < identity(rows[at]), rows[at], rule);
}

}  // namespace palace
