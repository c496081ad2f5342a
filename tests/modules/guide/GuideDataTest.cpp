#include "modules/guide/GuideData.h"
#include "support/Content.h"

namespace palace {
namespace {

using testing::HasSubstr;

TEST(GuideAction, KeepsItsParameters) {
    using Action = GuideAction;
    EXPECT_EQ(Action::parse("closeAll").as<Action::CloseAll>()->scenePosition, std::nullopt);
    EXPECT_EQ(Action::parse("closeAll_0").as<Action::CloseAll>()->scenePosition, 0);
    EXPECT_EQ(Action::parse("finger_loop_350,400,8").as<Action::FingerLoop>()->point.y, 400);
    EXPECT_EQ(Action::parse("bright_75,80").as<Action::Bright>()->height, 80);
    EXPECT_EQ(Action::parse("label_Wait_a while, won't you!").as<Action::Label>()->text, "Wait_a while, won't you!");
    EXPECT_EQ(Action::parse("talkStory_13_1").as<Action::TalkStory>()->talk, TalkId{13});
    EXPECT_EQ(Action::parse("openWin_ChargeLevelView").as<Action::OpenWin>()->window, "ChargeLevelView");

    for (auto text : {"dance", "finger_", "closeAll_", "bright_75", "talkStory_13_", "battle_x", "openWin_hero"})
        EXPECT_THAT(errorOf([&] { Action::parse(text); }), HasSubstr("expected")) << text;
}

TEST(GuideStep, AWideScreenFallsBackOnThePlainValues) {
    const GuideData data(shippedTables());
    const GuideStep& both = *data.step(GuideStepId{20101});
    EXPECT_EQ(both.hole(ScreenShape::Plain)->x, 1115);
    EXPECT_EQ(both.hole(ScreenShape::Wide)->x, 1055);
    EXPECT_EQ(both.cues().at(0).point(ScreenShape::Wide)->x, 1115);

    const GuideStep& plain = *data.step(GuideStepId{19905});
    EXPECT_EQ(plain.hole(ScreenShape::Wide), plain.lock_target);
    EXPECT_EQ(plain.cues().at(0).point(ScreenShape::Wide), plain.anim1_p);
}

TEST(GuideStep, OnlyLockAllBlocksAStepWithoutAHole) {
    const GuideData data(shippedTables());
    EXPECT_TRUE(data.step(GuideStepId{11104})->locksAll());
    EXPECT_FALSE(data.step(GuideStepId{13102})->locksAll());
}

TEST(TaskMilestone, HandingInATaskIsAlsoHavingAcceptedIt) {
    const PlayerStanding player{.acceptedTask = TaskId{100030}, .committedTask = TaskId{100020}};
    EXPECT_TRUE(TaskMilestone::parse("task_accept_1").reached(TaskId{100030}, player));
    EXPECT_FALSE(TaskMilestone::parse("task_accept_1").reached(TaskId{100040}, player));
    EXPECT_FALSE(TaskMilestone::parse("task_commit_2").reached(TaskId{100030}, player));
    EXPECT_TRUE(TaskMilestone::parse("task_accept_3").reached(TaskId{100010}, {.committedTask = TaskId{100010}}));
}

TEST(GuideRules, BrokenRowsAreReported) {
    expectFindings<GuideData>({
        {"guide_guide", "id = 13104", "id = 13105", "id: expected 13104, found 13105"},
        {"guide_guide", "step_type = 1", "step_type = 0", "the first step of a group has no step to follow"},
        {"guide_guide", "trigger_13101", "lev_1", "a step of type 2 needs"},
        {"guide_guide", "trigger_13103", "trigger_13109", "cond1: the guide has no group or step 13109"},
        {"guide_guide", "1205,635,8", "205,635,8", "points outside its hole"},
        {"guide_guide", "task_id = 100030", "task_id = 0", "task conditions need a task"},
        {"guide_dungeon_battle", "12010", "12011", "dungeonId: there is no such stage"},
        {"activate_base", "guide_40", "guide_9", "cond1: group 9 is switched off"},
    });
}

}  // namespace
}  // namespace palace
