// The check that every table gets from its declaration alone: each id has a row, and each list keeps its form's rules.
#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "common/table/Findings.h"

namespace palace {

/// Ids that one column may name although they have no row.
struct DanglingIds {
    std::string_view table;
    std::string_view column;
    std::int64_t first;
    std::int64_t last;
    std::string_view reason;
};

/// Walks all rows that the store has decoded. Ids of a kind that no table defines, or that a damaged table does, are
/// passed over.
void checkCells(const TableStore& tables, std::span<const DanglingIds> allowed, Findings& findings);

/// For a kind of id that no table defines: reports, at each cell that names one, what `flawOfId` says of it, if
/// anything.
void checkIdsOfKind(const TableStore& tables, std::string_view kind,
                    const std::function<std::string(std::string_view id)>& flawOfId, Findings& findings);

}  // namespace palace
