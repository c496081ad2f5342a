/*
 * Checks the clique's buildings, quests, plots, ranking pay and store as GuildData reads them from
 * the shipped tables. The calls take the present state, such as level, assets, bag or quests
 * already released, and return what would be paid and gained, or a refusal. GuildData is const
 * here and keeps no state between calls, so each expectation stands alone, except that plots share
 * one list of scripted draws. The last test breaks single table texts and expects a finding for
 * each.
 */
#include "common/Assets.h"
#include "modules/guild/GuildData.h"
#include "support/Content.h"

namespace palace {
namespace {

using namespace std::chrono_literals;
using testing::SizeIs;
using enum GuildBuildingId;

class GuildDataTest : public testing::Test {
protected:
    const GuildData guild{shippedTables()};
};

TEST_F(GuildDataTest, BuildingsStandAtTheirOwnEntriesOfTheMap) {
    // The entries do not follow one fixed sequence of buildings: the store has 30002 and the quest
    // hall 30003.
    EXPECT_EQ(guild.mapEntry(Hall), 30001);
    EXPECT_EQ(guild.mapEntry(QuestHall), 30003);
    EXPECT_EQ(guild.mapEntry(Store), 30002);
    EXPECT_EQ(guild.mapEntry(DrillGround), 30006);
}

TEST_F(GuildDataTest, TheHallsTextTellsItsSizeAndInfluence) {
    // The three numbers are read from the level's description: members, least influence and
    // influence added. Members rise by 5 a level, so level 9 has 30 + 8 * 5 = 70. The added
    // influence rises by 500 from level 2 to 3 and by 1500 a level after that.
    for (auto [level, hall] : {std::pair{1, GuildHallLevel{30, 0, 0}},
                               {2, {35, 2000, 2000}},
                               {3, {40, 4000, 2500}},
                               {9, {70, 16000, 11500}},
                               {15, {100, 28000, 20500}}})
        EXPECT_EQ(guild.hallLevel(level), hall) << level;
    EXPECT_EQ(guild.hallLevel(16), std::nullopt);
    EXPECT_EQ(guild.buildingLevel(Hall, 1)->desc.plainText(),
              "1.The maximum number of clique members is 30\n2.The minimum value of clique influence is 0\n"
              "3.0 point of clique influence is added once");
}

TEST_F(GuildDataTest, AnUpgradeIsPaidFromTheAssetsAndTheTopLevelHasNone) {
    // The level given is the one to reach or leave as the table counts it, and assets of exactly
    // the price are enough; 799999 is refused below.
    EXPECT_EQ(*guild.upgrade(Hall, 2, 800000), (BuildingUpgrade{800000, 8h}));
    EXPECT_EQ(*guild.upgrade(Hall, 7, 1'000'000'000), (BuildingUpgrade{34300000, 96h}));
    EXPECT_EQ(guild.upgrade(Hall, 2, 799999).refusal(), Refusal::NotEnoughItems);
    // Level 15 exists but has nothing above it, whereas level 16 is not in the table; the two
    // refusals must stay distinct.
    EXPECT_EQ(guild.upgrade(DrillGround, 15, 1'000'000'000).refusal(), Refusal::AtMaximum);
    EXPECT_EQ(guild.upgrade(Store, 16, 1'000'000'000).refusal(), Refusal::Unknown);
    EXPECT_TRUE(guild.buildingLevel(DrillGround, 15)->desc.runs().empty());
}

TEST_F(GuildDataTest, TheQuestHallReleasesMoreQuestsAsItRises) {
    EXPECT_EQ(guild.questsPerDay(1), 4);
    EXPECT_EQ(guild.questsPerDay(15), 8);
    EXPECT_EQ(guild.questsPerDay(0), std::nullopt);

    const std::vector<int> released{1, 2, 3};
    // Three quests are out and level 1 allows four, so one more may go.
    EXPECT_TRUE(guild.mayRelease(4, 1, released));
    EXPECT_EQ(guild.mayRelease(2, 1, released).refusal(), Refusal::AlreadyDone);
    // Four quests use up level 1, yet the same list passes at level 4, which allows more.
    EXPECT_EQ(guild.mayRelease(5, 1, std::vector{1, 2, 3, 4}).refusal(), Refusal::UsedUp);
    EXPECT_TRUE(guild.mayRelease(5, 4, std::vector{1, 2, 3, 4}));
    EXPECT_EQ(guild.mayRelease(10, 1, {}).refusal(), Refusal::Unknown);
}

TEST_F(GuildDataTest, AReleasedQuestPaysTheMemberAndTheCliqueOnce) {
    // Quest 1 brings the clique assets and quest 9 influence; a quest never brings both, which the
    // rules below enforce.
    EXPECT_EQ(*guild.completeQuest(1, true, false), (GuildQuestPay{items("{51014,1},{10007,100}"), {0, 40000}}));
    EXPECT_EQ(*guild.completeQuest(9, true, false), (GuildQuestPay{items("{51014,1},{10007,120}"), {60, 0}}));
    // The first flag tells whether the quest was released, the second whether it has already been
    // done.
    EXPECT_EQ(guild.completeQuest(9, false, false).refusal(), Refusal::NotAllowed);
    EXPECT_EQ(guild.completeQuest(9, true, true).refusal(), Refusal::AlreadyDone);
    // The space at the end is in the table and is kept as it stands.
    EXPECT_EQ(guild.task(8)->name, "Two Flowers ");
}

TEST_F(GuildDataTest, APlotSpendsItsItemAndPaysOnlyOnSuccess) {
    const Bag bag{{ItemId{51014}, 1}, {ItemId{51015}, 1}};
    // Plots use one draw each, in this order. 6999 succeeds for plot 1 and 7000 fails for plot 3,
    // while plot 4 succeeds even on 9999, the highest draw.
    ScriptedRandom random{6999, 7000, 9999};
    EXPECT_EQ(*guild.runPlot(1, bag, random),
              (PlotOutcome{true, {items("{51014,1}"), items("{10007,60}")}, {0, 100000}}));
    // Failure takes the item all the same and leaves both the member and the clique without gain.
    EXPECT_EQ(*guild.runPlot(3, bag, random), (PlotOutcome{false, {items("{51014,1}"), {}}, {}}));
    EXPECT_EQ(guild.runPlot(4, bag, random)->guild, (GuildGain{200, 0}));
    EXPECT_EQ(guild.runPlot(2, {}, random).refusal(), Refusal::NotEnoughItems);
    EXPECT_THAT(guild.plots(GuildPlotKind::Influence), SizeIs(2));
}

TEST_F(GuildDataTest, TheRankingPaysItsRowsAndNothingBeyond) {
    EXPECT_EQ(guild.rankPay(1), items("{51002,3},{10007,150}"));
    EXPECT_EQ(guild.rankPay(5), items("{51002,3},{10007,70}"));
    EXPECT_EQ(guild.rankPay(150), items("{51002,3},{10007,30}"));
    // Place 150 is the last one paid; places outside the table give no value rather than an empty
    // list.
    EXPECT_EQ(guild.rankPay(151), std::nullopt);
    EXPECT_EQ(guild.rankPay(0), std::nullopt);
}

TEST_F(GuildDataTest, TheStoreSellsForContribution) {
    // Contribution is item 10007, and the bag holds exactly the price of the first purchase.
    const Bag bag{{asset::contribution, 20000}};
    EXPECT_EQ(*guild.buy(ItemId{13201}, bag), (Exchange{items("{10007,20000}"), items("{13201,1}")}));
    EXPECT_EQ(guild.buy(ItemId{140009}, bag).refusal(), Refusal::NotEnoughItems);
    // An item that the store does not offer is unknown, unlike one that is merely too dear.
    EXPECT_EQ(guild.buy(ItemId{19005}, bag).refusal(), Refusal::Unknown);
    EXPECT_THAT(guild.offeredEmblems(), SizeIs(5));
}

TEST(GuildRules, BrokenRowsAreReported) {
    // A level's text is checked against its neighbours too: "Up to 3" is fewer quests than the 4
    // that level 1 already allows.
    expectFindings<GuildData>({
        {"guild_guild_icon", "\"guild_icon_10001\"", "\"guild_icon_10002\"", "an emblem's image is \"guild_icon_\""},
        {"guild_building_lev_info", "is 45{", "is 46{", "should tell 45 members"},
        {"guild_building_lev_info", "time = 28800", "time = 7000", "takes longer with every level"},
        {"guild_building_lev_info", "Up to 8 clique", "Up to 3 clique", "no fewer quests"},
        {"guild_guild_task", "influence = 60, asset = 0", "influence = 60, asset = 5", "either influence or assets"},
        {"guild_guild_plot", "success = 7000, asset = 0", "success = 6000, asset = 0", "once for each kind"},
        {"guild_rank_reward", "{10007,70}", "{10007,75}", "place 5 should be paid"},
    });
}

}  // namespace
}  // namespace palace
