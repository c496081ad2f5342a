// The list of all features, for those who must go over every table: the check, the start-up screen, the benchmarks.
#pragma once

#include <memory>
#include <span>

#include "common/table/Findings.h"

namespace palace {

/// A class such as `ItemData`: made from a `TableStore`, with a `check` of the rules that its rows obey.
struct Feature {
    /// Binds, decodes and indexes the feature's tables.
    std::shared_ptr<const void> (*load)(TableStore& tables);
    void (*check)(const void* loaded, Findings& findings);
};

std::span<const Feature> allFeatures();

}  // namespace palace
