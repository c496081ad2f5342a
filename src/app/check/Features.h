// The list of all features, for those who must go over every table: the check, the start-up screen, the benchmarks.
#pragma once

#include <span>

#include "common/table/Feature.h"
#include "common/table/Findings.h"

namespace palace {

std::span<const Feature> allFeatures();

}  // namespace palace
