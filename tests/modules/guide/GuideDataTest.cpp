/*
 * Checks how the shipped guide tables are parsed into steps, actions and task milestones, and what
 * is reported once a table is damaged. Parsing tests hand texts straight to parse(), while step
 * tests look ids up in a GuideData. The rule tests work on changed content: one swaps single
 * texts, the other puts in a whole guide_guide table made of guideRow() lines. Findings are
 * matched by part of their wording, so rewording a message can break a test here.
 */
#include "modules/guide/GuideData.h"
#include "support/Content.h"

namespace palace {
namespace {

using testing::HasSubstr;

TEST(GuideAction, KeepsItsParameters) {
    using Action = GuideAction;
    EXPECT_EQ(Action::parse("closeAll").as<Action::CloseAll>()->scenePosition, std::nullopt);
    // Position 0 is a value of its own and must not be read as the missing position above.
    EXPECT_EQ(Action::parse("closeAll_0").as<Action::CloseAll>()->scenePosition, 0);
    EXPECT_EQ(Action::parse("finger_loop_350,400,8").as<Action::FingerLoop>()->point.y, 400);
    EXPECT_EQ(Action::parse("bright_75,80").as<Action::Bright>()->height, 80);
    // Only the first underscore separates; the rest is the text, with its own underscore, comma
    // and spaces.
    EXPECT_EQ(Action::parse("label_Wait_a while, won't you!").as<Action::Label>()->text, "Wait_a while, won't you!");
    EXPECT_EQ(Action::parse("talkStory_13_1").as<Action::TalkStory>()->talk, TalkId{13});
    EXPECT_EQ(Action::parse("openWin_ChargeLevelView").as<Action::OpenWin>()->window, "ChargeLevelView");

    // "closeAll_" fails although "closeAll" passes, because the underscore promises a parameter;
    // "bright_75" lacks its second number.
    for (auto text : {"dance", "finger_", "closeAll_", "bright_75", "talkStory_13_", "battle_x", "openWin_hero"})
        EXPECT_THAT(errorOf([&] { Action::parse(text); }), HasSubstr("expected")) << text;
}

TEST(GuideStep, AWideScreenFallsBackOnThePlainValues) {
    const GuideData data(shippedTables());
    const GuideStep& both = *data.step(GuideStepId{20101});
    EXPECT_EQ(both.hole(ScreenShape::Plain)->x, 1115);
    EXPECT_EQ(both.hole(ScreenShape::Wide)->x, 1055);
    // This 1115 is the x of the cue's point, not that of the plain hole, which has the same
    // number.
    EXPECT_EQ(both.cues().at(0).point(ScreenShape::Wide)->x, 1115);

    const GuideStep& plain = *data.step(GuideStepId{19905});
    // Without wide values, asking for the wide shape must give exactly what the plain columns
    // hold.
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
    // This standing names no accepted task, so only the committed one can satisfy the milestone.
    EXPECT_TRUE(TaskMilestone::parse("task_accept_3").reached(TaskId{100010}, {.committedTask = TaskId{100010}}));
}

TEST(GuideRules, BrokenRowsAreReported) {
    // Each entry holds a table, a text in it, the replacement, and words that the resulting
    // finding must contain.
    expectFindings<GuideData>({
        {"guide_guide", "id = 13104", "id = 13105", "id: expected 13104, found 13105"},
        {"guide_guide", "step_type = 1", "step_type = 0", "the first step of a group has no step to follow"},
        {"guide_guide", "trigger_13101", "lev_1", "a step of type 2 needs"},
        {"guide_guide", "trigger_13103", "trigger_13109", "cond1: the guide has no group or step 13109"},
        {"guide_guide", "1205,635,8", "205,635,8", "points outside its hole"},
        {"guide_guide", "task_id = 100030", "task_id = 0", "task conditions need a task"},
        {"guide_dungeon_battle", "12010", "12011", "dungeonId: there is no such stage"},
        {"activate_base", "guide_40", "guide_9", "cond1: group 9 is switched off"},
        {"guide_guide", "guide_close_RideView", "guide_closed_RideView", "no screen raises this event"},
        {"guide_guide", "guide_servantreward_finish", "guide_task_btn_go", "waits for a tap while every tap is"},
        {"guide_guide", "1170,600,75,75,8", "1400,600,75,75,8", "the hole lies off the canvas"},
        {"guide_guide", "trigger_13101", "trigger_13104", "the step waits for its own end"},
    });
}

/// A step that waits for nothing but its conditions, its turn and its event; it shows nothing.
std::string guideRow(int group, int id, int type, std::string_view condition, std::string_view end) {
    std::string row = concat("{group = ", group, ", id = ", id, ", step_type = ", type, ", is_request = 0, cond1 = \"",
                             condition, "\", cond_end = \"", end, "\", anim1 = \"wait\", task_id = 0");
    for (auto column : {"cond2", "cond3", "conds", "lock_target", "ipx_lock_target", "anim2", "anim3", "anim1_p",
                        "anim2_p", "anim3_p", "ipx_anim1_p", "ipx_anim2_p", "ipx_anim3_p", "anim1_delay", "anim2_delay",
                        "anim3_delay", "result"})
        row += concat(", ", column, " = \"\"");
    return row + ", anim1_repeat = 0, anim2_repeat = 0, anim3_repeat = 0}";
}

TEST(GuideRules, TheCheckFollowsEachGroupAndReportsTheWaitsThatAreNeverOver) {
    std::string rows;
    // In group 2, step 10201 waits for 10203, which follows 10202, which follows 10201, so none
    // can start. In group 3, 10303 can start after 10301 and its end finishes the group, so 10302,
    // which waits for that end, comes too late.
    for (const std::string& row : {
             guideRow(1, 10101, 1, "", "normal"),               // line 3: sound
             guideRow(2, 10201, 1, "trigger_10203", "normal"),  // 4 to 6: each waits for itself
             guideRow(2, 10202, 0, "", "normal"),
             guideRow(2, 10203, 0, "", "normal"),
             guideRow(3, 10301, 1, "", "normal"),  // 7 to 9: its group is over before it may start
             guideRow(3, 10302, 1, "trigger_10303", "normal"),
             guideRow(3, 10303, 2, "trigger_10301", "normal"),
             guideRow(4, 10401, 1, "trigger_10201", "normal"),  // 10: waits for a fault that is told above
             guideRow(5, 10501, 1, "", "guide_opne_FashionView"),
             guideRow(5, 10502, 0, "", "normal"),
         })
        rows += concat(rows.empty() ? "" : ",\n", row);
    ContentFolder folder = shippedContent();
    folder.put(tablePath(TableSet::English, "guide_guide"), tableText("guide_guide", rows));

    std::vector<std::string> found;
    // Only guide_guide is replaced, and other tables still refer to the shipped groups, so
    // findings from elsewhere are left out.
    for (const std::string& finding : findingsOf<GuideData>(folder))
        if (finding.starts_with("src/data/en/guide_guide:")) found.push_back(finding);
    const auto at = [](int line, std::string_view words) {
        return testing::AllOf(testing::StartsWith(concat("src/data/en/guide_guide:", line, ':')), HasSubstr(words));
    };
    EXPECT_THAT(found, testing::ElementsAre(at(4, "waits for its own end"), at(5, "waits for its own end"),
                                            at(6, "waits for its own end"), at(8, "waits for the end of its group"),
                                            at(11, "cond_end: no screen raises this event")));
}

}  // namespace
}  // namespace palace
