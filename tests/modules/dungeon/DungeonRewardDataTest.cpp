/*
 * Checks the star boxes of the chapters and the pay for ranking places. Stars are first summed for
 * a mode, story line and chapter; that sum and whether the box was opened before are then passed
 * to openBox, which returns the rewards or a refusal. The data stores no player state itself. The
 * rankings are looked up by place alone, and the closing test breaks table rows.
 */
#include "modules/dungeon/DungeonRewardData.h"
#include "support/Content.h"

namespace palace {
namespace {

using enum AdventureMode;

class DungeonRewardDataTest : public testing::Test {
protected:
    DungeonRewardData data{shippedTables()};
};

TEST_F(DungeonRewardDataTest, BoxesComeInOrderAndAreNumberedByTheirMode) {
    // The mode is needed to read a box's number: 21004 is box 4 of Common chapter 12, while 10013
    // is box 3 of Finery chapter 2.
    EXPECT_EQ(data.boxesOf(Common, 12).last()->id.number(Common), 4);
    EXPECT_EQ(data.boxesOf(Finery, 2).last()->id.number(Finery), 3);
    EXPECT_EQ(data.boxesOf(Finery, 3).first()->rewards, items("{51023,2}"));
    EXPECT_TRUE(data.boxesOf(Challenge, 1).empty());
}

TEST_F(DungeonRewardDataTest, StarsCountOnlyInTheChapterAndOnThePlayersLine) {
    // A stage counts for at most 3 stars, so the 9 adds 3 and the female chapter comes to 3 + 3 =
    // 6. Finery ignores the story line, so a male player keeps the stars of 11001.
    const StageStars stars{{StageId{10001}, 3}, {StageId{10002}, 9}, {StageId{11001}, 2}, {StageId{50001}, 1}};
    EXPECT_EQ(data.starsHeld(Common, Sex::Female, 1, stars), 6);
    EXPECT_EQ(data.starsHeld(Common, Sex::Male, 1, stars), 1);
    EXPECT_EQ(data.starsHeld(Finery, Sex::Male, 2, stars), 2);
}

TEST_F(DungeonRewardDataTest, ABoxOpensOnceWhenItsStarsAreReached) {
    // 150 is every star of the chapter, 50 stages with 3 each. Reaching the number exactly is
    // enough.
    EXPECT_EQ(*data.openBox(Common, {12, 21004}, 150, false), items("{10001,280}"));
    EXPECT_EQ(*data.openBox(Finery, {2, 10013}, 27, false), items("{10001,60}"));
    EXPECT_EQ(data.openBox(Common, {12, 21004}, 149, false).refusal(), Refusal::TooEarly);
    EXPECT_EQ(data.openBox(Common, {12, 21004}, 150, true).refusal(), Refusal::AlreadyDone);
    // A box id from Common opens nothing in Finery, however many stars are held.
    EXPECT_EQ(data.openBox(Finery, {12, 21004}, 150, false).refusal(), Refusal::Unknown);
    EXPECT_EQ(data.openBox(Challenge, {1, 10001}, 30, false).refusal(), Refusal::Unknown);
}

TEST_F(DungeonRewardDataTest, TheRankingsPayAHundredPlaces) {
    EXPECT_EQ(data.dailyPay(6)->rewards, items("{10000,100000}"));
    EXPECT_EQ(data.dailyPay(6)->charisma, 75);
    EXPECT_EQ(data.dailyPay(80)->charisma, 20);
    EXPECT_EQ(data.bestResultPay(22), items("{10001,325}"));
    EXPECT_EQ(data.bestResultPay(100), items("{10001,1}"));
    // Places run from 1 to 100; those just outside get no pay.
    for (const int place : {0, 101}) EXPECT_FALSE(data.dailyPay(place) || data.bestResultPay(place));
}

TEST_F(DungeonRewardDataTest, TheCheckFindsRowsThatBreakTheRules) {
    expectFindings<DungeonRewardData>({
        {"dungeon_normal_reward", "need_star = 30", "need_star = 31", "every star of its chapter"},
        {"dungeon_normal_reward", "{12,21004}", "{13,22001}", "no such chapter"},
        {"dungeon_fashion_reward", "{2,10013}", "{2,10014}", "expected the id of box 3"},
        {"dungeon_day_rewards", "{10000,170000}", "{10000,270000}", "never paid more"},
        {"dungeon_max_rewards", "gold = 850", "gold = 1850", "never paid more"},
    });
}

}  // namespace
}  // namespace palace
