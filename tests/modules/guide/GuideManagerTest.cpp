/*
 * Plays the shipped guide through GuideManager, with the fixture itself as the host that the
 * manager calls back. A test gives start() a player's standing and earlier progress, then feeds in
 * events, taps, time and new standings. The callbacks record the steps started, the actions shown,
 * the rewards and the latest progress, and the tests compare these records. Passing the recorded
 * progress to a second start() stands for a restart of the game.
 */
#include "modules/activate/ActivateManager.h"
#include "modules/guide/GuideManager.h"
#include "support/Content.h"

namespace palace {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// GuideHost is a private base, so the callbacks serve the manager alone and tests read the
// recorded members instead. The records are not cleared by start(); after a restart, started and
// rewards cover both runs.
class GuideManagerTest : public testing::Test, GuideHost {
protected:
    void start(const PlayerStanding& player, const GuideProgress& progress = {}) {
        // The cast has to happen here, inside the class: emplace() forwards its arguments into
        // library code, where the private base could not be reached.
        guide.emplace(data, static_cast<GuideHost&>(*this), progress);
        guide->update(player);
    }

    static GuideProgress finished(std::initializer_list<int> groups) {
        GuideProgress progress;
        for (int group : groups) progress.finishedGroups.insert(GuideGroupId{group});
        return progress;
    }

    int running() const { return guide->runningStep() ? raw(guide->runningStep()->id) : 0; }

    /// Does what the running step waits for.
    void obey() {
        // The step is remembered because ten seconds may be enough to end it. Without the
        // comparison, the tap or event below would then go to the step that follows.
        const GuideStep* step = guide->runningStep();
        guide->advance(10s);
        if (guide->runningStep() != step) return;
        step->endsOnTap() ? guide->tap() : guide->raise(step->cond_end);
    }

    // Declared before guide, so it is destroyed after the manager that was built on it.
    GuideData data{shippedTables()};
    std::optional<GuideManager> guide;

    std::vector<int> started;
    std::vector<GuideAction> shown;  // of the running step
    std::vector<int> rewards;
    GuideProgress kept;
    // Does nothing by default, since calling an empty std::function would throw.
    std::function<void(const GuideAction&)> onAction = [](const GuideAction&) {};

private:
    void stepStarted(const GuideStep& step) override { started.push_back(raw(step.id)); }
    void stepEnded() override { shown.clear(); }
    void rewardEarned(GuideGroupId group) override { rewards.push_back(raw(group)); }
    // Each call overwrites the last, so kept is what a game would have saved at that moment.
    void progressChanged(const GuideProgress& progress) override { kept = progress; }
    void actionStarted(const GuideCue& cue) override {
        // The action is recorded before onAction runs, because onAction may raise an event that
        // ends the step. In the other order, an action of the ended step would be added after
        // stepEnded() had cleared the list.
        shown.push_back(cue.action);
        onAction(cue.action);
    }
};

TEST_F(GuideManagerTest, LeadsANewRoleToTheClosingLabel) {
    start({});
    // Step 13101 ends without an event, so these five end 13102, 13103, 13104, 10101 and 10102 in
    // turn.
    for (auto event : {"guide_storytalk_finish", "guide_storytalk_finish", "guide_battle_finish", "guide_task_btn_go",
                       "guide_storytalk_finish"})
        guide->raise(event);
    EXPECT_EQ(running(), 0) << "the next step waits for level 2";

    guide->update({.level = 2});
    guide->raise("guide_open_FashionView");
    guide->raise("guide_close_FashionView");
    EXPECT_TRUE(shown.at(0).as<GuideAction::Label>()->text.starts_with("Congrats!"));
    guide->tap();

    EXPECT_THAT(started, ElementsAre(13101, 13102, 13103, 13104, 10101, 10102, 10103, 10104, 10105));
    EXPECT_EQ(running(), 0);
    // Group 31 is finished as well but earns nothing.
    EXPECT_THAT(rewards, ElementsAre(1));
    EXPECT_EQ(kept.finishedGroups, finished({31, 1}).finishedGroups);
}

TEST_F(GuideManagerTest, AHeldGuideLetsTheRunningStepEndAndStartsNoOtherUntilReleased) {
    start({.level = 2});
    for (auto event : {"guide_storytalk_finish", "guide_storytalk_finish", "guide_battle_finish", "guide_task_btn_go"})
        guide->raise(event);
    ASSERT_EQ(running(), 10102);
    guide->hold(true);
    guide->raise("guide_storytalk_finish");
    // Level 2 is enough for 10103, so only the hold keeps it back here; releasing the hold starts
    // it without another update.
    guide->update({.level = 2});
    EXPECT_EQ(running(), 0);
    guide->hold(false);
    EXPECT_EQ(running(), 10103);
}

TEST_F(GuideManagerTest, OtherEventsAndTapsChangeNothingAndAreForgotten) {
    start({});
    // This is the event that 13104 waits for. Had it been remembered, 13104 would end as soon as
    // it began, and the last check would not find it running.
    guide->raise("guide_battle_finish");
    guide->tap();
    EXPECT_EQ(running(), 13102);
    obey();
    obey();
    EXPECT_EQ(running(), 13104);
}

TEST_F(GuideManagerTest, ActionsStartAfterTheirDelaysAndThenANormalStepEnds) {
    // Group 40 is given as finished because it would otherwise play before group 41 at this level.
    start({.level = 23}, finished({31, 1, 40, 2}));
    guide->advance(599ms);
    EXPECT_EQ(running(), 14101);
    EXPECT_EQ(shown.size(), 2u);
    // Time adds up over calls: 599 ms and 1 ms reach the 600 ms at which the step ends.
    guide->advance(1ms);
    EXPECT_TRUE(kept.finishedGroups.contains(GuideGroupId{41}));
}

TEST_F(GuideManagerTest, ATapDoesNotDismissAHintBeforeItIsShown) {
    start({}, {.finishedGroups = {GuideGroupId{31}}, .runningStep = GuideStepId{15504}});
    // This tap comes before the hint's delay has passed and must have no effect, neither now nor
    // once the hint appears.
    guide->tap();
    guide->advance(400ms);
    EXPECT_EQ(running(), 15504);
    guide->tap();
    EXPECT_THAT(rewards, ElementsAre(55));
}

TEST_F(GuideManagerTest, AStepThatComesDueWhileAnotherRunsWaitsForTheWholeGroup) {
    start({.level = 23}, finished({31, 1}));
    // The new standing arrives while 14001 runs. Although it makes lower groups due, 14002 must
    // still come before 10201.
    guide->update({.level = 23, .committedTask = TaskId{100030}});
    while (running() != 0) obey();
    // The groups of the lower levels follow, in the table's order.
    ASSERT_GE(started.size(), 8u);
    // Later groups may follow, so only the first eight steps are compared; the size check above
    // keeps the iterators in range.
    EXPECT_THAT(std::vector(started.begin(), started.begin() + 8),
                ElementsAre(14001, 14002, 10201, 10202, 11401, 11501, 11502, 14101));
}

TEST_F(GuideManagerTest, ARestartRepeatsTheRunningStepAndKeepsAPendingOne) {
    start({});
    obey();
    start({}, kept);
    EXPECT_EQ(running(), 13103);
    // The newest entry is read because start() does not clear the list.
    EXPECT_EQ(shown.back().as<GuideAction::TalkStory>()->talk, TalkId{13});

    while (running() != 0) obey();
    // The loop stopped after 10102, as 10103 needs level 2. The kept progress must let the group
    // go on from there and not begin again.
    start({.level = 2}, kept);
    EXPECT_EQ(running(), 10103);
}

TEST_F(GuideManagerTest, AKeptStepThatTheTablesNoLongerPlayIsDropped) {
    // 10901 belongs to group 9, which is switched off. Either id is ignored, and the guide begins
    // as for a new role.
    for (int step : {19999, 10901}) {
        start({}, {.runningStep = GuideStepId{step}});
        EXPECT_EQ(running(), 13102) << step;
    }
}

TEST_F(GuideManagerTest, SkippingEndsEveryStepOfTheGroupWithoutItsReward) {
    start({.level = 2}, finished({31}));
    guide->skip();
    // Step 10105 never started, yet it counts as ended, so conditions that wait for it can still
    // be met.
    EXPECT_TRUE(kept.endedSteps.contains(GuideStepId{10105}));
    EXPECT_TRUE(kept.finishedGroups.contains(GuideGroupId{1}));
    EXPECT_THAT(rewards, IsEmpty());

    // With the group already over, a second skip and a restart must not bring up any further step.
    guide->skip();
    start({.level = 2}, kept);
    EXPECT_THAT(started, ElementsAre(10101));
}

TEST_F(GuideManagerTest, TheHostMayAnswerFromInsideAnAction) {
    onAction = [&](const GuideAction& action) {
        if (!action.as<GuideAction::TalkStory>()) return;
        // The event is raised twice while the manager is still inside its own callback. The
        // surplus one must not start a step twice, nor end 13104, which waits for the battle.
        guide->raise(guide_event::talkFinished);
        guide->raise(guide_event::talkFinished);
    };
    start({});
    EXPECT_THAT(started, ElementsAre(13101, 13102, 13103, 13104));
}

TEST_F(GuideManagerTest, AStageIsAGuideBattleOnlyWhileItsGroupRuns) {
    constexpr int mode = GuideDungeonBattle::commonAdventure;
    start({.clicked = {10010}}, finished({31, 1}));
    EXPECT_EQ(guide->battleOn(mode, StageId{10010}), 5);
    EXPECT_EQ(guide->battleOn(mode, StageId{12010}), std::nullopt);
    // The stage is right but the mode is not, so both have to match.
    EXPECT_EQ(guide->battleOn(mode + 1, StageId{10010}), std::nullopt);
    while (running() != 0) obey();
    EXPECT_EQ(guide->battleOn(mode, StageId{10010}), std::nullopt);
}

TEST_F(GuideManagerTest, LevelAndStoryAloneNeverLeadToAControlThatThisClientLacks) {
    const PlayerStanding veteran{.level = highestRoleLevel, .committedTask = TaskId{104090}};
    start(veteran);
    while (running() != 0) {
        // Checked before obey(), which would raise whatever event the step names, even one that no
        // control can cause.
        EXPECT_THAT(std::string(guide->runningStep()->cond_end),
                    testing::MatchesRegex("normal|guide_(storytalk_finish|battle_finish|task_btn_go)|"
                                          "guide_(open|close)_(Fashion|Hero|Forge|Bag|Shop|Chat|Setting|Vip|"
                                          "TaskAchievement|TaskPlotReview|ActivityCalendar|Rank|PowerContest|Helper)"
                                          "View"));
        obey();
    }
    const ActivateData unlocks(shippedTables());
    // The veteran has no grade, so the unlocks that ask for one are exactly those that stay shut.
    for (const ActivateBase& unlock : unlocks.allUnlocks())
        EXPECT_EQ(unlock.holds(veteran, kept), unlock.cond1.kind != ConditionKey::Kind::Grade) << raw(unlock.id);
}

TEST_F(GuideManagerTest, AWholeGamePlaysEveryStepButThoseSwitchedOff) {
    start({.level = highestRoleLevel,
           .grade = OfficialGrade{19},
           .shownPromotion = OfficialGrade{19},
           .committedTask = TaskId{104090},
           .courtyard = 100,
           .clicked = {10000, 10001, 10002, 10010, 11010, 12010, 50010, 51010, 52010}});
    while (running() != 0) obey();
    // Counting, rather than searching, also shows that no step is played twice.
    for (const GuideStep& step : data.allSteps())
        EXPECT_EQ(std::ranges::count(started, raw(step.id)), data.isSwitchedOff(step.group) ? 0 : 1) << raw(step.id);
    EXPECT_THAT(rewards, testing::UnorderedElementsAre(1, 4, 39, 11, 13, 42, 46, 55, 57, 59, 70, 73, 92, 98));
}

}  // namespace
}  // namespace palace
