/*
 * Checks the nobility war against the shipped tables. A moment gives the kind of week and the
 * weekday, these two select the boss, and the kind of week also decides the pay for a rank or a
 * win. Buying a buff depends on the moment as well, since it is open only while the war runs.
 */
#include "common/Assets.h"
#include "modules/nobility_war/NobilityWarData.h"
#include "support/Content.h"

namespace palace {
namespace {

class NobilityWarDataTest : public testing::Test {
protected:
    const NobilityWarData war{shippedTables()};
};

TEST_F(NobilityWarDataTest, TheKindsOfWeekTakeTurnsFromSunday) {
    // 4 January 1970 was a Sunday and begins a First week, which lasts to the final second of the
    // next Saturday.
    EXPECT_EQ(weekKindOf(gameMoment(1970, 1, 4)), WeekKind::First);
    EXPECT_EQ(weekKindOf(gameMoment(1970, 1, 10, 23, 59, 59)), WeekKind::First);
    EXPECT_EQ(weekKindOf(gameMoment(1970, 1, 11)), WeekKind::Second);
    // This Saturday lies before that first Sunday, so the turn must also hold when counting
    // backwards. Rounding towards zero would put it into the First week.
    EXPECT_EQ(weekKindOf(gameMoment(1970, 1, 3)), WeekKind::Second);
    EXPECT_NE(weekKindOf(gameMoment(2018, 3, 4)), weekKindOf(gameMoment(2018, 3, 11)));
}

TEST_F(NobilityWarDataTest, TheDaysBossFollowsTheWeeksKind) {
    EXPECT_EQ(war.boss(WeekKind::First, Weekday::Tuesday)->boss_id, BigwigId{30004});
    EXPECT_EQ(war.boss(WeekKind::Second, Weekday::Saturday)->boss_id, BigwigId{30003});
    EXPECT_EQ(war.boss(WeekKind::First, Weekday::Sunday), nullptr);

    const Moment tuesday = gameMoment(2018, 3, 6, 20, 5);
    const Moment nextThursday = gameMoment(2018, 3, 15, 20, 5);
    // Both bosses are dereferenced below, so the test has to stop here if one is null.
    ASSERT_TRUE(war.bossOn(tuesday) && war.bossOn(nextThursday));
    EXPECT_NE(war.bossOn(tuesday)->week_type, war.bossOn(nextThursday)->week_type);
    EXPECT_EQ(war.bossOn(gameMoment(2018, 3, 7, 20, 5)), nullptr);
}

TEST_F(NobilityWarDataTest, ABuffIsBoughtOnceWhileTheWarRuns) {
    // The last second of the war. At 20:15:00 it is over, so the end time itself is already
    // outside.
    const Moment during = gameMoment(2018, 3, 6, 20, 14, 59);
    const Bag bag{{asset::gold, 100}};
    EXPECT_EQ(*war.buyBuff(10002, false, during, bag), (BoughtBuff{{items("{10001,100}"), {}}, 200}));
    EXPECT_EQ(war.buyBuff(10003, false, during, bag).refusal(), Refusal::NotEnoughItems);
    EXPECT_EQ(war.buyBuff(10001, true, during, bag).refusal(), Refusal::AlreadyDone);
    EXPECT_EQ(war.buyBuff(10001, false, gameMoment(2018, 3, 6, 20, 15), bag).refusal(), Refusal::Closed);
    // The hour would suit, but 7 March 2018 is a Wednesday, and the war is fought on days 2, 4 and
    // 6.
    EXPECT_EQ(war.buyBuff(10001, false, gameMoment(2018, 3, 7, 20, 5), bag).refusal(), Refusal::Closed);
    EXPECT_EQ(war.buyBuff(10004, false, during, bag).refusal(), Refusal::Unknown);
}

TEST_F(NobilityWarDataTest, EachKindOfWeekPaysItsOwnRankingAndWin) {
    using enum WeekKind;
    EXPECT_EQ(war.rankPay(First, 1), items("{80003,1},{51016,60},{59010,1}"));
    EXPECT_EQ(war.rankPay(First, 10), items("{80002,1},{51016,18},{59004,3}"));
    EXPECT_EQ(war.rankPay(First, 38), items("{80002,1},{51016,12},{59004,2}"));
    EXPECT_EQ(war.rankPay(Second, 101), items("{80002,1},{51016,9},{59004,1}"));
    // The last bracket has no lower end, so place 2000 is paid like place 101. Places count from
    // 1, and 0 gives no pay at all.
    EXPECT_EQ(war.rankPay(Second, 2000), war.rankPay(Second, 101));
    EXPECT_EQ(war.rankPay(First, 0), std::nullopt);
    EXPECT_EQ(war.winPay(First), items("{13200,1},{59010,1},{51016,40}"));
    EXPECT_EQ(war.winPay(Second), items("{80002,1},{59005,1},{51016,40}"));
}

TEST(NobilityWarRules, BrokenRowsAreReported) {
    // The days in activity_limit and the boss rows are checked in both directions: a boss on day 5
    // has no war, and a war on day 1 has no boss. The last edit raises 33 to 37, which would pay a
    // place more than a better one.
    expectFindings<NobilityWarData>({
        {"nobility_war_base", "time = 4", "time = 5", "not fought on day 5"},
        {"nobility_war_base", "boss_id = 30004", "boss_id = 30007", "the 6 highest bigwigs"},
        {"nobility_war_base", "boss_id = 30001", "boss_id = 30006", "the higher bigwigs"},
        {"activity_limit", "day = \"{2,4,6}\"", "day = \"{1,2,4,6}\"", "needs a boss for day 1"},
        {"nobility_war_rank_reward", "rank = 5,", "rank = 6,", "in the order of their places"},
        {"nobility_war_rank_reward", "{51016,33}", "{51016,37}", "never paid more"},
    });
}

}  // namespace
}  // namespace palace
