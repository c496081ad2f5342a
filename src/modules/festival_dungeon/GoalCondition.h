// What a festival's reward asks for: {"pass",10010}, a stage cleared, or {"star",15}, stars over all stages.
#pragma once

#include <map>

#include "common/forms/BraceList.h"

namespace palace {

/// The best stars of each stage of one activity that a player has cleared.
using ClearedStages = std::map<StageId, int>;

struct GoalCondition {
    enum class Kind { Pass, Star };

    Kind kind = Kind::Pass;
    int number = 0;  // the stage's id, or the stars

    static GoalCondition read(BraceReader& reader);
    bool holds(const ClearedStages& cleared) const;

    bool operator==(const GoalCondition&) const = default;
};

}  // namespace palace
