/*
 * Checks the stages, goals and ranking of two festival activities, one of finery stages and one of
 * challenge stages. Entering checks level, earlier entries and stamina; clearing reports the pay.
 * Goals are judged from a map of cleared stages to stars that the caller supplies, together with
 * whether the goal was claimed already.
 */
#include "common/Assets.h"
#include "modules/festival_dungeon/FestivalDungeonData.h"
#include "support/Content.h"

namespace palace {
namespace {

using testing::HasSubstr;
using testing::SizeIs;

constexpr FestivalActivityId finery{10001};
constexpr FestivalActivityId challenge{20001};

class FestivalDungeonDataTest : public testing::Test {
protected:
    FestivalDungeonData data{shippedTables()};
};

TEST(GoalCondition, ReadsAKeywordAndANumber) {
    EXPECT_EQ(parseForm<GoalCondition>(R"({"star",15})"), (GoalCondition{GoalCondition::Kind::Star, 15}));
    // The texts fail for different reasons, among them an unknown keyword, a missing number, one
    // number too many, a number in place of the keyword and two conditions at once.
    for (auto text : {"", R"({"win",1})", R"({"pass"})", R"({"pass",1,2})", "{1,2}", R"({"pass",1},{"pass",2})"})
        EXPECT_THAT(errorOf([&] { parseForm<GoalCondition>(text); }), HasSubstr("expected")) << text;
}

TEST_F(FestivalDungeonDataTest, AFineryStageIsFreeWithoutLimitAndPaysNothing) {
    // Level 32 is the lowest that may enter, and 500 earlier entries with an empty bag do not
    // matter.
    EXPECT_EQ(*data.enter(finery, StageId{10001}, 32, 500, {}), Exchange{});
    EXPECT_EQ(data.enter(finery, StageId{10001}, 31, 0, {}).refusal(), Refusal::LevelTooLow);
    EXPECT_EQ(data.enter(challenge, StageId{10001}, 32, 0, {}).refusal(), Refusal::Unknown);
    // Clearing succeeds with an empty pay; it is not refused, so callers need no special case for
    // finery stages.
    EXPECT_EQ(*data.clear(finery, StageId{10001}), StagePay{});
}

TEST_F(FestivalDungeonDataTest, AChallengeStageCostsStaminaAndPays) {
    const Bag bag{{asset::stamina, 8}};
    const StageId stage = data.challengeChapter(challenge, 2)[0].id;
    EXPECT_EQ(stage, StageId{21001});
    // The fourth argument counts earlier entries: 98 leaves one more, 99 leaves none. The bag
    // holds just the 8 stamina of a single entry.
    EXPECT_EQ(data.enter(challenge, stage, 1, 98, bag)->paid, items("{10002,8}"));
    EXPECT_EQ(data.enter(challenge, stage, 1, 99, bag).refusal(), Refusal::UsedUp);
    EXPECT_EQ(data.enter(challenge, stage, 1, 0, {}).refusal(), Refusal::NotEnoughItems);
    EXPECT_EQ(*data.clear(challenge, stage), (StagePay{500, 250, 500, 0, items("{20003,1}")}));
}

TEST_F(FestivalDungeonDataTest, TheLastGoalNeedsEveryStar) {
    ClearedStages cleared;
    for (const FestivalStage& stage : data.fineryStages(finery)) cleared[stage.id] = 3;
    EXPECT_TRUE(data.claimGoal(finery, 10004, cleared, false));
    EXPECT_EQ(data.claimGoal(finery, 10004, cleared, true).refusal(), Refusal::AlreadyDone);
    // One star less on one stage leaves 29 of the activity's 30, which is enough to close the goal
    // again.
    cleared[StageId{10003}] = 2;
    EXPECT_EQ(data.claimGoal(finery, 10004, cleared, false).refusal(), Refusal::TooEarly);
}

TEST_F(FestivalDungeonDataTest, EachActivityHasItsOwnGoalsAndRanking) {
    const ClearedStages cleared{{StageId{20001}, 1}};
    EXPECT_THAT(data.goals(challenge), SizeIs(15));
    EXPECT_EQ(*data.claimGoal(challenge, 10001, cleared, false), items("{51076,6},{51023,1},{51016,10}"));
    // Goal numbers repeat between activities, so 10001 must be looked up within its own. The stage
    // cleared here belongs to the challenge and does nothing for the finery goal.
    EXPECT_EQ(data.claimGoal(finery, 10001, cleared, false).refusal(), Refusal::TooEarly);
    EXPECT_EQ(data.claimGoal(finery, 10005, cleared, false).refusal(), Refusal::Unknown);
    EXPECT_EQ(data.rankReward(finery, 10), items("{19802,1},{80030,1},{11201,2}"));
    EXPECT_EQ(data.rankReward(finery, 11), std::nullopt);
}

TEST(FestivalDungeonRules, BrokenRowsAreReported) {
    expectFindings<FestivalDungeonData>({
        {"festival_act_fashion_reward", ",30}", ",31}", "condition: the activity has only 30 stars"},
        {"festival_act_memoirist_reward", ",20003}", ",20006}", "condition: the activity has no stage 20006"},
        {"festival_act_memoirist_reward", "chapter_id = 2", "chapter_id = 1", "chapter_id: expected 2, found 1"},
        {"festival_act_memoirist", "chapter = 2", "chapter = 1", "rule: a chapter has one hint"},
        {"festival_act_memoirist", "{92101,1}", "{92001,1}", "monster 92001 belongs to another chapter"},
    });
}

}  // namespace
}  // namespace palace
