// The monthly sign-in calendar: a reward for each day, a price for a missed one, and more for signing in often.
#pragma once

#include <set>

#include "common/Bag.h"
#include "common/GameTime.h"
#include "modules/activate_operate/OperateConstants.h"

namespace palace {

struct SignInDay {
    static constexpr std::string_view table = "act_sub_sign";

    int month;
    int day;
    ItemCountList reward;
    std::optional<VipLevel> vip_lev;  // from this level the reward is doubled

    PALACE_COLUMNS(month, day, reward, vip_lev)
};

struct SignInPlayer {
    VipLevel vip = 0;
    std::set<int> signedDays;  // of the current month
};

class SignInData {
public:
    explicit SignInData(TableStore& tables) : constants_(tables), days_(tables) {}

    /// Every month has 31 rows, so February 30 has one too.
    const SignInDay* day(int month, int day) const { return days_.find(month, day); }

    /// The rows of the days that this month really has.
    std::vector<const SignInDay*> calendar(Moment now) const;

    /// Signs in for a day of the current month: today for nothing, a missed day for Gold.
    Result<Exchange> signIn(int dayOfMonth, Moment now, const SignInPlayer& player, const Bag& bag) const;

    std::span<const CountReward> totalRewards() const;

    /// The reward for having signed in on `count` days of the month.
    Result<ItemCountList> claimTotal(int count, const SignInPlayer& player, bool claimed) const;

    void check(Findings& findings) const;

private:
    OperateConstants constants_;
    Rows<SignInDay, &SignInDay::month, &SignInDay::day> days_;
};

}  // namespace palace
