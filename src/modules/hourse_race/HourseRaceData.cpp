/*
 * Answers which of the fixed race rewards a number of wins and races has earned, and pays one out
 * on request. Listing and claiming go through the same due test, so the two cannot disagree about
 * a reward. Nothing is recorded here: the counts and the claimed flag come from the caller on each
 * call.
 */
#include "modules/hourse_race/HourseRaceData.h"

#include "common/Claim.h"
#include "common/Select.h"
#include "common/table/Findings.h"

namespace palace {
namespace {

constexpr std::string_view raceName = "(Racing on the Hunting Ground)";

// A single count decides each reward: one with victory_times 3 is due from the third win on,
// however many races were run.
bool isDue(const RidingOrdinaryReward& reward, int wins, int races) {
    return reward.forWins() ? wins >= reward.victory_times : races >= reward.times;
}

}  // namespace

std::vector<const RidingOrdinaryReward*> HourseRaceData::winRewards() const {
    return selectRows(rewards(), [](const RidingOrdinaryReward& reward) { return reward.forWins(); });
}

std::vector<const RidingOrdinaryReward*> HourseRaceData::takingPartRewards() const {
    return selectRows(rewards(), [](const RidingOrdinaryReward& reward) { return reward.times > 0; });
}

std::vector<const RidingOrdinaryReward*> HourseRaceData::rewardsDue(int wins, int races) const {
    return selectRows(rewards(), [&](const RidingOrdinaryReward& reward) { return isDue(reward, wins, races); });
}

Result<ItemCountList> HourseRaceData::claim(int id, int wins, int races, bool claimed) const {
    const RidingOrdinaryReward* found = rewards_.find(id);
    // An unknown id is refused before the row is read for its due test.
    if (!found) return Refusal::Unknown;
    return claimOnce(found->reward, isDue(*found, wins, races), claimed);
}

void HourseRaceData::check(Findings& findings) const {
    for (const RidingOrdinaryReward& reward : rewards_) {
        // Comparing the two tests with != works as an exclusive or, so a row with both counts or
        // neither is reported. Such a row skips the remaining checks, which depend on its being of
        // one kind.
        if (!findings.expect((reward.victory_times > 0) != (reward.times > 0), reward.times,
                             "a reward needs either wins or races, and not both"))
            continue;
        findings.expect(!reward.reward.empty(), reward.reward, "a reward gives something");
        if (reward.forWins()) {
            findings.expectEqual(reward.id, reward.victory_times, "a win reward has the number of its wins");
            // No space stands before the race's name, so one win reads "Win 1 round of(Racing on
            // the Hunting Ground)".
            findings.expectEqual(reward.desc, concat("Win ", reward.victory_times,
                                                     reward.victory_times == 1 ? " round of" : " rounds of", raceName));
        } else {
            findings.expectEqual(reward.desc, concat("Participate in ", reward.times, " rounds of", raceName));
        }
    }
}

}  // namespace palace
