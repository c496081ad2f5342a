/*
 * Reads a goal from its brace text, refusing any keyword but "pass" and "star", and tests it
 * against the stages a player has cleared.
 */
#include "modules/festival_dungeon/GoalCondition.h"

namespace palace {

GoalCondition GoalCondition::read(BraceReader& reader) {
    const char mark = reader.open();
    const auto keyword = reader.read<std::string_view>();
    if (keyword != "pass" && keyword != "star") reject("expected \"pass\" or \"star\", found \"", keyword, '"');
    const GoalCondition goal{keyword == "pass" ? Kind::Pass : Kind::Star, reader.readNext<int>()};
    reader.close(mark);
    return goal;
}

bool GoalCondition::holds(const ClearedStages& cleared) const {
    if (kind == Kind::Pass) return cleared.contains(StageId{number});
    std::int64_t total = 0;
    // Stages 10 and 11 with 3 and 2 stars meet a goal of 5. With nothing cleared the total is 0.
    for (const auto& [stage, stars] : cleared) total += stars;
    return total >= number;
}

}  // namespace palace
