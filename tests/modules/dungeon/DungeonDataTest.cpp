/*
 * Follows a stage from its id to its rewards: the id is split into story line, chapter and number,
 * the stage is found in its mode's table, entry is checked and a clear is paid. Three modes share
 * the same range of ids, so a lookup needs the mode as well as the id. Entry returns the cost or
 * the reason for refusing, and a clear returns what the stars earn. The last test changes single
 * values in the tables and expects the check to notice.
 */
#include "common/Assets.h"
#include "modules/dungeon/DungeonData.h"
#include "support/Content.h"

namespace palace {
namespace {

using enum AdventureMode;

class DungeonDataTest : public testing::Test {
protected:
    DungeonData data{shippedTables()};
};

TEST(StageNumber, AnIdHoldsLineChapterAndNumber) {
    // An id is 10000 for the female line or 50000 for the male one, plus 1000 for each chapter
    // after the first, plus the number. So 61050 is 50000 + 11 * 1000 + 50: male, chapter 12,
    // stage 50. The way back must give the same id.
    const std::pair<int, StageNumber> cases[] = {
        {61050, {Sex::Male, 12, 50}}, {50010, {Sex::Male, 1, 10}}, {12010, {Sex::Female, 3, 10}}};
    for (const auto& [id, place] : cases) {
        EXPECT_EQ(StageNumber::of(StageId{id}), place);
        EXPECT_EQ(place.id(), StageId{id});
    }
    // 10000 and 12000 would be stage 0 of a chapter, and numbers start at 1. The others lie
    // outside the ranges of both lines.
    for (const int id : {0, 9999, 10000, 12000, 90001}) EXPECT_FALSE(StageNumber::of(StageId{id})) << id;
}

TEST_F(DungeonDataTest, OneIdFindsADifferentStageInEachMode) {
    EXPECT_EQ(data.stage(Common, StageId{10001})->name, "Serving Maid");
    EXPECT_EQ(data.stage(Challenge, StageId{10001})->cost, items("{10002,8}"));
    EXPECT_TRUE(data.stage(Finery, StageId{10001})->cost.empty());
    EXPECT_EQ(data.stage(Challenge, StageId{19010}), nullptr);
}

TEST_F(DungeonDataTest, OnlyTheCommonChaptersDependOnTheStoryLine) {
    EXPECT_EQ(data.chapterCount(Common, Sex::Male), 12);
    EXPECT_EQ(data.chapterCount(Finery, Sex::Male), 10);
    EXPECT_EQ(data.stagesOf(Common, Sex::Male, 12).back()->id, StageId{61050});
    // Outside Common a male player gets the ids that begin at 10000, here 19009, where Common
    // would use the range from 50000.
    EXPECT_EQ(data.stagesOf(Challenge, Sex::Male, 10).back()->id, StageId{19009});
    EXPECT_NE(data.chapterTitle(Common, Sex::Female, 1), data.chapterTitle(Common, Sex::Male, 1));
    EXPECT_FALSE(data.chapterTitle(Common, Sex::Female, 13));
}

TEST_F(DungeonDataTest, TheEnglishSetShortensLongNames) {
    const DungeonData original(shippedTables(Language::Chinese));
    EXPECT_EQ(original.stage(Challenge, StageId{18001})->name, "The Apricot Blossoms");
    EXPECT_EQ(data.stage(Challenge, StageId{18001})->name, "Apricot Blossoms");
    // Two stages may share a name in the English set, so a name cannot stand in for the id.
    EXPECT_EQ(data.stage(Finery, StageId{10002})->name, data.stage(Finery, StageId{11002})->name);
}

TEST_F(DungeonDataTest, EntryNeedsTheLevelAnAttemptAndTheStamina) {
    // An empty refusal means that entry is allowed. The cases stand close to a limit: stamina 4
    // against a cost of 5, or level 31 where 32 is needed.
    const struct {
        AdventureMode mode;
        int stage;
        StageEntrant player;
        int stamina;
        std::optional<Refusal> refusal;
    } cases[] = {
        {Common, 10001, {Sex::Female, 1, 98}, 5, {}},
        {Common, 10001, {Sex::Female, 1}, 4, Refusal::NotEnoughItems},
        {Common, 10001, {Sex::Male, 1}, 5, Refusal::NotAllowed},
        {Common, 10011, {Sex::Female, 99}, 5, Refusal::Unknown},
        {Common, 61050, {Sex::Male, 100, 2, 1}, 5, Refusal::UsedUp},
        {Challenge, 10001, {Sex::Male, 31}, 8, Refusal::LevelTooLow},
        {Challenge, 10001, {Sex::Male, 32, 1, 0}, 8, Refusal::UsedUp},
        {Challenge, 10001, {Sex::Male, 32, 1, 1}, 8, {}},
        {Finery, 19010, {Sex::Male, 32}, 0, {}},
    };
    for (const auto& [mode, stage, player, stamina, refusal] : cases)
        EXPECT_EQ(data.enter(mode, StageId{stage}, player, Bag{{asset::stamina, stamina}}).refusal(), refusal) << stage;
    // The cost is taken from the row, not from the bag: 5 of the 9 stamina are paid.
    EXPECT_EQ(data.enter(Common, StageId{50001}, {Sex::Male, 1}, Bag{{asset::stamina, 9}})->paid, items("{10002,5}"));
}

TEST_F(DungeonDataTest, AClearPaysItsRowAndAFineryClearPaysByStars) {
    EXPECT_EQ(*data.clear(Common, StageId{10001}, 1), (StagePay{10, 5, 20, 0, {}}));
    // The second amount is half of the first, 640 to 1280, a rule the table check also enforces.
    EXPECT_EQ(*data.clear(Challenge, StageId{10001}, 3), (StagePay{1280, 640, 100, 33, items("{20031,3},{110000,1}")}));
    EXPECT_EQ(*data.clear(Finery, StageId{19010}, 1), StagePay{.copper = 25580});
    // Three Finery stars pay twice the amount for one, 2 * 25580 = 51160; two stars pay 1.5 times.
    EXPECT_EQ(*data.clear(Finery, StageId{19010}, 3), StagePay{.copper = 51160});
    EXPECT_EQ(data.clear(Finery, StageId{19010}, 0).refusal(), Refusal::OutOfRange);
    EXPECT_EQ(data.clear(Common, StageId{10001}, 4).refusal(), Refusal::OutOfRange);
    EXPECT_EQ(data.clear(Finery, StageId{11010}, 1).refusal(), Refusal::Unknown);
}

TEST_F(DungeonDataTest, ExtraAttemptsAreSoldByVipLevel) {
    EXPECT_EQ(data.attemptsForSale(Challenge, 0), 1);
    EXPECT_EQ(data.attemptsForSale(Finery, 18), 12);
    // Common gives a plain 0, as nothing is sold there, while a VIP level past the table gives an
    // empty result.
    EXPECT_EQ(data.attemptsForSale(Common, 18), 0);
    EXPECT_FALSE(data.attemptsForSale(Finery, 19));
}

TEST_F(DungeonDataTest, TheCheckFindsRowsThatBreakTheRules) {
    expectFindings<DungeonData>({
        {"dungeon_normal", "id = 10010, chapter = 1", "id = 10010, chapter = 2", "the id holds the chapter"},
        {"dungeon_normal", "id = 10010,", "id = 10011,", "the stage before this one is missing"},
        {"dungeon_normal", "id = 10010,", "id = 10011,", "the other story line lacks stage 50011"},
        {"dungeon_normal", "partner_exp = 5,", "partner_exp = 6,", "half of role_exp"},
        {"dungeon_normal", "max_num = 5,", "max_num = 99,", "fewer with them"},
        {"dungeon_memoirist", "showIcon = 20031", "showIcon = 20001", "the first drop"},
        {"dungeon_memoirist", "shownpc = 20052", "shownpc = 20053", "the same figure"},
        {"dungeon_fashion", "{2,5400}", "{2,5000}", "1.5 times"},
    });
}

}  // namespace
}  // namespace palace
