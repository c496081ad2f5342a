// Which monster stands on which battle position: "{50001,1},{50002,3}".
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "common/forms/Fields.h"

namespace palace {

struct PlacedMonster {
    MonsterId monster{};
    GridSlot slot{};

    bool operator==(const PlacedMonster&) const = default;
    PALACE_FIELDS(monster, slot)
};

using MonsterLineup = std::vector<PlacedMonster>;

// Only slots are compared, so one monster may stand on several. Each entry also counts itself,
// hence the test for more than 1: {50001,3},{50002,3} is reported for slot 3, and an empty lineup
// has no flaw.
inline std::string flawOf(const MonsterLineup& lineup) {
    for (const PlacedMonster& placed : lineup)
        if (std::ranges::count(lineup, placed.slot, &PlacedMonster::slot) > 1)
            return concat("two monsters stand on slot ", placed.slot);
    return {};
}

}  // namespace palace
