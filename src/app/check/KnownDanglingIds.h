// Every reference that is allowed to have no row, with its reason. Any other is a finding.
#pragma once

#include "common/table/CellCheck.h"

namespace palace {

inline constexpr DanglingIds knownDanglingIds[] = {
    // Finery and figures
    {"fashion_match_rank_reward", "reward", 10023, 10023, "a contest prize that the catalogue does not list"},

    // Partners, gear and mounts

    // The story and the adventures

    // The court and the cliques

    // Progress and social life
};

}  // namespace palace
