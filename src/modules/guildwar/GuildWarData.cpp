/*
 * Finds the buffs and pay of the Clique War in its tables, and tests the rows of those tables
 * against the pattern they should follow. The lookups change nothing and answer a missing row with
 * null, nullopt or an empty list, so callers have to test the result. check covers what the
 * lookups take for granted, such as a single blessing row and point ranges without gaps; it goes
 * on after a finding.
 */
#include "modules/guildwar/GuildWarData.h"

#include <algorithm>

#include "common/Assets.h"
#include "common/Bands.h"
#include "common/Select.h"
#include "common/table/Findings.h"

namespace palace {
namespace {

constexpr ItemId warToken{51017};
constexpr ItemId warChest{51008};

}  // namespace

// Both ranking tables call the column of the place `ranking`, while the row type calls it `rank`;
// the pair joins the two names.
GuildWarData::GuildWarData(TableStore& tables)
    : events_(tables),
      blessings_(tables),
      loserBuffs_(tables),
      memberBuffs_(tables),
      points_(tables),
      guildRanks_(tables, GuildWarGuildRankPay::table, {{"rank", "ranking"}}),
      memberRanks_(tables, "guild_war_personal_rank_reward", {{"rank", "ranking"}}) {}

std::optional<std::string_view> GuildWarData::blessing() const {
    return blessings_.empty() ? std::nullopt : std::optional(blessings_[0].loser_buf);
}

const GuildWarLoserBuff* GuildWarData::loserBuff(int losses) const {
    return highestReached(loserBuffs_, &GuildWarLoserBuff::lose_times, losses);
}

std::vector<const GuildWarMemberBuff*> GuildWarData::memberBuffs(int members) const {
    std::vector<const GuildWarMemberBuff*> reached =
        selectRows(memberBuffs_, [members](const GuildWarMemberBuff& buff) { return buff.members_num <= members; });
    // The buffs come out in rising order of members whatever order the rows have; a stable sort
    // leaves rows with equal numbers as they were selected.
    std::ranges::stable_sort(reached, {}, &GuildWarMemberBuff::members_num);
    return reached;
}

std::optional<ItemCountList> GuildWarData::pointsPay(int points) const {
    const auto highest = [](const GuildWarPointsPay& row) { return row.points.highest; };
    const auto lowest = [](const GuildWarPointsPay& row) { return row.points.lowest; };
    const GuildWarPointsPay* top = std::ranges::max_element(points_, {}, highest);
    // Only the upper end is capped: with a last range ending at 500, a total of 730 counts as 500.
    // On an empty table max_element returns the end, which must not be dereferenced, so the total
    // stays as it is.
    const int counted = top != points_.end() ? std::min(points, top->points.highest) : points;
    const GuildWarPointsPay* row = bandHolding(points_, lowest, highest, counted);
    return row ? std::optional(row->reward) : std::nullopt;
}

void GuildWarData::check(Findings& findings) const {
    const TimedEvent* war = events_.event(TimedEventId::CliqueWar);
    const TimedEvent* bigwigsWar = events_.event(TimedEventId::BigwigsWar);
    // expect returns whether the condition held, so `war` is dereferenced only when it is there. A
    // missing Bigwigs War is no finding here and just skips the test for a clash.
    if (findings.expect(war, blessings_, "the Clique War needs its timed event")) {
        findings.expect(war->win.view == "GuildWarScene", war->win, "the Clique War opens its scene");
        if (bigwigsWar)
            for (Weekday day : war->day.days)
                findings.expect(!bigwigsWar->day.contains(day) || war->time.end <= bigwigsWar->time.start ||
                                    bigwigsWar->time.end <= war->time.start,
                                war->day, "the Clique War and the Bigwigs War fall on one day at one time");
    }

    findings.expect(blessings_.size() == 1, blessings_, "the blessing is one row");

    findings.expectCounting(loserBuffs_, &GuildWarLoserBuff::buff_id, 1);
    findings.expectOrdered(loserBuffs_, &GuildWarLoserBuff::lose_times, std::less{}, "a buff needs more losses");
    // The rows rise by losses, so testing the first one covers the whole table.
    findings.expect(loserBuffs_.empty() || loserBuffs_[0].lose_times > 1, loserBuffs_, "a single loss brings no buff");
    findings.expectCounting(memberBuffs_, &GuildWarMemberBuff::buff_id, 1);
    findings.expectOrdered(memberBuffs_, &GuildWarMemberBuff::members_num, std::less{}, "a buff needs more members");

    guildRanks_.check(findings);
    memberRanks_.check(findings);
    findings.expectOrdered(guildRanks_.rows(), &GuildWarGuildRankPay::influence, std::greater_equal{},
                           "a lower place never brings more influence");
    // A clique's place pays one chest, 80071 at the top down to 80068; a lower place never a finer one.
    ItemId finest{80071};
    for (const GuildWarGuildRankPay& row : guildRanks_) {
        const bool one = row.reward.size() == 1 && row.reward[0].count == 1;
        // `one` is tested first because reward[0] exists only then. The bar moves only on a row
        // that passes: after 80071 and 80069, a row with 80070 is reported and the bar stays at
        // 80069.
        if (findings.expect(one && row.reward[0].id <= finest, row.reward,
                            "a place pays one chest, never finer than a higher place's"))
            finest = row.reward[0].id;
    }

    // The k-th range pays 200 k Contribution, k tokens and 5 k chests, and the ranges follow each other from 1.
    int next = 1, k = 0;
    for (const GuildWarPointsPay& row : points_) {
        ++k;
        findings.expectEqual(row.points.lowest, next, "the ranges follow each other without gap or overlap");
        // The next start is taken from this row even if it was reported, so one gap gives one
        // finding and not one for each later range. A range 1 to 100 makes the next start at 101.
        next = row.points.highest + 1;
        // For the third range this is 600 Contribution, 3 tokens and 15 chests.
        const ItemCountList wanted{{asset::contribution, 200 * k}, {warToken, k}, {warChest, 5 * k}};
        findings.expect(sameItems(row.reward, wanted), row.reward, "the range ", k, " should pay ", toString(wanted));
    }
}

}  // namespace palace
