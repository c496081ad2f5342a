// The horse race's fixed rewards: for a number of races won, and for a number of races taken part in.
#pragma once

#include <vector>

#include "common/Result.h"
#include "common/forms/ItemCountList.h"
#include "common/table/Rows.h"

namespace palace {

struct RidingOrdinaryReward {
    static constexpr std::string_view table = "riding_ordinary_reward";

    int id;
    int victory_times;  // the wins that it needs; 0 in a reward for taking part
    int times;          // the races that it needs; 0 in a reward for wins
    ItemCountList reward;
    std::string_view desc;

    bool forWins() const { return victory_times > 0; }

    PALACE_COLUMNS(id, victory_times, times, reward, desc)
};

class HourseRaceData {
public:
    explicit HourseRaceData(TableStore& tables) : rewards_(tables) {}

    /// In written order.
    std::span<const RidingOrdinaryReward> rewards() const { return rewards_.all(); }
    std::vector<const RidingOrdinaryReward*> winRewards() const;
    std::vector<const RidingOrdinaryReward*> takingPartRewards() const;

    /// The rewards that so many wins and races have earned.
    std::vector<const RidingOrdinaryReward*> rewardsDue(int wins, int races) const;

    /// A reward, once it is due and if it is not yet claimed.
    Result<ItemCountList> claim(int id, int wins, int races, bool claimed) const;

    void check(Findings& findings) const;

private:
    Rows<RidingOrdinaryReward, &RidingOrdinaryReward::id> rewards_;
};

}  // namespace palace
