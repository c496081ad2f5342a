/*
 * Checks the buffs and rewards of the clique war as GuildWarData looks them up in the shipped
 * tables. Lookups go by number of losses, member count, points or place, and a number outside the
 * table gives null or no value. The last test changes one table text at a time and expects the
 * broken rule to be reported.
 */
#include "modules/guildwar/GuildWarData.h"
#include "support/Content.h"

namespace palace {
namespace {

class GuildWarDataTest : public testing::Test {
protected:
    const GuildWarData war{shippedTables()};
};

TEST_F(GuildWarDataTest, ALosingCliqueIsStrengthenedFromItsSecondLoss) {
    // Each loss after the first adds 10%, up to 50% at six; from the seventh on it stays at 100%.
    for (auto [losses, buff] :
         {std::pair{2, "All Stats +10%"}, {6, "All Stats +50%"}, {7, "All Stats +100%"}, {12, "All Stats +100%"}}) {
        // Stops the test on a missing buff before the next line would follow a null pointer.
        ASSERT_TRUE(war.loserBuff(losses)) << losses;
        EXPECT_EQ(war.loserBuff(losses)->loser_buf, buff) << losses;
    }
    EXPECT_EQ(war.loserBuff(1), nullptr);
    EXPECT_EQ(war.loserBuff(0), nullptr);
    EXPECT_EQ(war.blessing(), "DMG Increase +5%; DMG Reduction +5%");
}

TEST_F(GuildWarDataTest, EveryMemberBuffThatTheCliqueReachesHolds) {
    EXPECT_TRUE(war.memberBuffs(9).empty());
    // Buffs add up instead of replacing each other, with the highest one reached at the end.
    const auto buffs = war.memberBuffs(35);
    ASSERT_THAT(buffs, testing::SizeIs(3));
    EXPECT_EQ(buffs.back()->members_buf, "Hit +600; Dodge +500");
    EXPECT_THAT(war.memberBuffs(60), testing::SizeIs(6));
}

TEST_F(GuildWarDataTest, PointsArePaidByTheRangeThatHoldsThem) {
    EXPECT_EQ(war.pointsPay(0), std::nullopt);
    EXPECT_EQ(war.pointsPay(1), items("{10007,200},{51017,1},{51008,5}"));
    // Both ends of a range belong to it: 99 is still paid as 1, and 100 opens the next range.
    EXPECT_EQ(war.pointsPay(99), items("{10007,200},{51017,1},{51008,5}"));
    EXPECT_EQ(war.pointsPay(100), items("{10007,400},{51017,2},{51008,10}"));
    // Range n pays n times the first one. 500 opens the sixth: 6 * 200 = 1200, 6 and 6 * 5 = 30.
    // It has no upper end.
    EXPECT_EQ(war.pointsPay(500), items("{10007,1200},{51017,6},{51008,30}"));
    EXPECT_EQ(war.pointsPay(10000), war.pointsPay(500));
    EXPECT_EQ(war.pointsPay(250000), war.pointsPay(500));
}

TEST_F(GuildWarDataTest, TheRankingsPayTheirPlacesAndNothingBeyond) {
    EXPECT_EQ(war.guildPlace(1)->reward, items("{80071,1}"));
    // From place 4 on the item reward stays the same, while influence still falls from 1500 to
    // 1000 and 500.
    EXPECT_EQ(war.guildPlace(4)->reward, war.guildPlace(100)->reward);
    EXPECT_EQ(war.guildPlace(4)->influence, 1500);
    EXPECT_EQ(war.guildPlace(5)->influence, 1000);
    EXPECT_EQ(war.guildPlace(6)->influence, 500);
    EXPECT_EQ(war.guildPlace(101), nullptr);

    EXPECT_EQ(war.memberPay(4), items("{80002,1},{51003,50},{80066,1}"));
    EXPECT_EQ(war.memberPay(11), items("{80002,1},{51003,30},{80066,1}"));
    EXPECT_EQ(war.memberPay(21), std::nullopt);
}

TEST(GuildWarRules, BrokenRowsAreReported) {
    // Starting a range at 101 leaves 100 unpaid, and an influence of 1600 at place 5 would exceed
    // the 1500 of place 4. The last entry edits activity_limit, so the check also covers when the
    // war is held.
    expectFindings<GuildWarData>({
        {"guild_war_points_reward", "\"100,199\"", "\"101,199\"", "without gap or overlap"},
        {"guild_war_points_reward", "{10007,600}", "{10007,650}", "the range 3 should pay"},
        {"guild_war_guild_rank_reward", "ranking = 7,", "ranking = 8,", "in the order of their places"},
        {"guild_war_guild_rank_reward", "influence = 1000", "influence = 1600", "never brings more influence"},
        {"guild_war_guild_rank_reward", "{80068,1}", "{80071,1}", "never finer than a higher place's"},
        {"guild_war_loser_buff", "lose_times = 2", "lose_times = 1", "a single loss brings no buff"},
        {"activity_limit", "day = \"{0,1,3,5}\"", "day = \"{0,1,2,3,5}\"", "at one time"},
    });
}

}  // namespace
}  // namespace palace
