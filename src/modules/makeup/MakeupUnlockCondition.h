// How a make-up becomes the player's: "{1}" with a box level, "{3,100}" for 100 Gold, "{4,[56001,1]}" for an item.
#pragma once

#include "common/forms/BraceList.h"
#include "common/forms/ItemCountList.h"

namespace palace {

struct MakeupUnlockCondition {
    enum class Kind { BoxLevel = 1, Gold = 3, Item = 4 };

    Kind kind = Kind::BoxLevel;
    ItemCountList cost;  // empty for a make-up that comes with its level

    static MakeupUnlockCondition read(BraceReader& reader);
    bool operator==(const MakeupUnlockCondition&) const = default;
    PALACE_FIELDS(kind, cost)
};

}  // namespace palace
