// The rule of every reward that a player takes once, for a goal: a chest, a tier, an achievement.
#pragma once

#include "common/Result.h"

namespace palace {

template <class Reward>
Result<Reward> claimOnce(Reward reward, bool reached, bool claimed) {
    if (claimed) return Refusal::AlreadyDone;
    if (!reached) return Refusal::TooEarly;
    return reward;
}

}  // namespace palace
