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

/// What is wrong with one id of a kind that no table defines, if anything.
struct IdRule {
    std::string_view kind;
    std::function<std::string(std::string_view id)> flawOf;
};

/// Walks all rows that the store has decoded. Ids of a kind that no table defines, or that a damaged table does, are
/// passed over, unless a rule is given for their kind: then each cell that names one gets what the rule says of it.
void checkCells(const TableStore& tables, std::span<const DanglingIds> allowed, Findings& findings,
                std::span<const IdRule> rules = {});

}  // namespace palace
