// All that a condition can ask about a player: what the game reports, and how far the tutorial guide has come.
#pragma once

#include <optional>
#include <set>

#include "common/Codes.h"

namespace palace {

PALACE_ID(GuideGroupId)
PALACE_ID(GuideStepId)  // 10000 + 100 × group + the step's number in its group

/// A member that the game leaves at its default fails every condition on it.
struct PlayerStanding {
    RoleLevel level = 1;
    OfficialGrade grade{};           // 0 before the first promotion
    OfficialGrade shownPromotion{};  // the highest grade whose promotion the player has been shown
    TaskId acceptedTask{};           // the latest of the main story, whose task ids rise
    TaskId committedTask{};          // the latest handed in
    int courtyard = 0;               // the game's own measure of how far the courtyard has come
    std::set<int> clicked;           // the numbers of the things that the player has tapped
    bool checkMode = false;          // the build is under a store's review

    bool operator==(const PlayerStanding&) const = default;
};

/// A plain value, for the caller to keep and to hand back at the next start.
struct GuideProgress {
    std::set<GuideGroupId> finishedGroups;
    std::set<GuideStepId> endedSteps;
    std::optional<GuideStepId> runningStep;

    bool operator==(const GuideProgress&) const = default;
};

}  // namespace palace
