/*
 * Decides what a sign-in costs and pays, from the month's rows and the set of days the player has
 * already signed. The calendar cuts the month's rows to its real length, and signing in looks the
 * day up there, so a day the month lacks is refused as unknown. Nothing is stored here: the caller
 * has to add the signed day to the player's set, whose size then decides the rewards for the
 * total.
 */
#include "modules/activate_operate/SignInData.h"

#include <algorithm>

#include "common/Assets.h"
#include "common/Claim.h"
#include "common/Select.h"

namespace palace {
namespace {

namespace chrono = std::chrono;

constexpr std::string_view missedDayPrice = "remedy_loss";
constexpr std::string_view totalSteps = "total_reward";
constexpr int vipMultiplier = 2;
constexpr int monthsPerYear = 12;
constexpr int rowsPerMonth = 31;

/// The number of a month or of a day.
template <class Part>
int numberOf(Part part) {
    // The calendar types convert to unsigned only, and only explicitly, hence the two casts.
    return static_cast<int>(static_cast<unsigned>(part));
}

void checkMonth(RowGroup<SignInDay> rows, Findings& findings) {
    findings.expectCounting(rows, &SignInDay::day, 1);
    VipLevel vip = 0;
    for (const SignInDay& row : rows) {
        findings.expect(row.reward.size() == 1, row.reward, "a day pays one kind of item");
        const bool soulDay = row.day % 5 == 3 || row.day % 5 == 0;
        // The level goes up only on the marked days, so days 3, 5, 8 and 10 must carry VIP 1, 2, 3
        // and 4, up to 12 on day 30. Other days must carry none or 0. The count relies on the rows
        // coming in the order of days.
        findings.expect(row.vip_lev.value_or(0) == (soulDay ? ++vip : 0), row.vip_lev,
                        "the third and the fifth of every five days carry the VIP levels in order");
    }
}

}  // namespace

std::vector<const SignInDay*> SignInData::calendar(Moment now) const {
    const chrono::year_month_day today{gameDay(now)};
    const int lastDay = numberOf((today.year() / today.month() / chrono::last).day());
    return selectRows(days_.group(numberOf(today.month())), [&](const SignInDay& row) { return row.day <= lastDay; });
}

Result<Exchange> SignInData::signIn(int dayOfMonth, Moment now, const SignInPlayer& player, const Bag& bag) const {
    const auto days = calendar(now);
    const auto found = std::ranges::find(days, dayOfMonth, &SignInDay::day);
    const int today = numberOf(chrono::year_month_day{gameDay(now)}.day());
    // Today never needs the constant, so signing in for today works without it. For another day a
    // missing price refuses the request instead of making it free.
    const auto price = dayOfMonth == today ? 0 : constants_.number(missedDayPrice);
    if (found == days.end() || !price) return Refusal::Unknown;
    if (player.signedDays.contains(dayOfMonth)) return Refusal::AlreadyDone;
    // A future day has been given the price of a missed one above; this refusal keeps it from
    // being sold.
    if (dayOfMonth > today) return Refusal::TooEarly;

    const SignInDay& row = **found;
    // A row without a VIP level is never doubled. Doubling touches the reward alone, and the price
    // stays the same.
    const bool doubled = row.vip_lev && player.vip >= *row.vip_lev;
    return bag.pay(itemsOf(asset::gold, *price), multiplied(row.reward, doubled ? vipMultiplier : 1));
}

std::span<const CountReward> SignInData::totalRewards() const {
    return constants_.list<CountRewardList>(totalSteps);
}

Result<ItemCountList> SignInData::claimTotal(int count, const SignInPlayer& player, bool claimed) const {
    // The count must match a step exactly: with steps at 5 and 10, asking for 7 is unknown even
    // after 7 days signed.
    for (const CountReward& step : totalRewards())
        if (step.count == count)
            return claimOnce(ItemCountList{step.reward}, std::ssize(player.signedDays) >= count, claimed);
    return Refusal::Unknown;
}

void SignInData::check(Findings& findings) const {
    constants_.expectNumber(missedDayPrice, findings);
    constants_.expectList<CountRewardList>(totalSteps, findings);
    for (int month = 1; month <= monthsPerYear; ++month) {
        const auto rows = days_.group(month);
        findings.expect(rows.size() == rowsPerMonth, days_, "month ", month, " needs ", rowsPerMonth, " rows");
        checkMonth(rows, findings);
    }
}

}  // namespace palace
