/*
 * Plays the main screen with its guide, story scenes, task card and side windows on a fake server
 * that answers, holds back or fails on demand. A test first shapes the role on the server, copies
 * it into the session and only then enters the game; changes made later reach a new main screen
 * only through another copy. From there on, taps drive the screen, and the results are read from
 * the open views and from the server's record of sections read. The guide would cut in on ordinary
 * play, so tests about other things finish the tutorial first.
 */
#include "mainui/MainUIView.h"
#include "modules/guide/view/GuideView.h"
#include "modules/setting/view/SettingView.h"
#include "modules/story/view/StoryView.h"
#include "modules/task/view/TaskPlotReviewView.h"
#include "support/FakeGameServer.h"
#include "support/ScreenDriver.h"

namespace palace {
namespace {

// Points on the canvas. A tap on a point goes to whatever lies on top there, so the guide can take
// it unless its hole is at that place.
constexpr Vec2 taskCard{1178, 450};
constexpr Vec2 fashionButton{784, 60};
constexpr Vec2 windowClose{1294, 701};

class MainUIViewTest : public ScreenTest {
protected:
    // Set up server.role, session.role and session.guideBattles before this call.
    void enter() {
        enterGame(screens, session);
        settle();
    }

    MainUIView& main() { return *screens.find<MainUIView>(); }
    const GuideStep* step() { return main().game().guide().runningStep(); }
    // 0 stands for no running step, so a test can compare numbers without handling null.
    int stepId() { return step() ? raw(step()->id) : 0; }
    bool barShows(std::string_view button) {
        return main().find(std::string("node_right_bottom/node_btn_bottom/") + std::string(button)).visible();
    }

    /// Plays the story scene that is open to its end with its skip button.
    void skipTalk() {
        // A failed ASSERT leaves only this helper; the calling test carries on with its next line.
        StoryView* story = screens.find<StoryView>();
        ASSERT_NE(story, nullptr);
        tap(story->find("btn_skip"));
        settle();
    }

    // Looks the scene up at each call and needs one to be open. Asking anew matters because the
    // walk moves on to other sections.
    StoryView& scene() { return *screens.find<StoryView>(); }
    int sectionPlayed() { return raw(scene().section()->id); }

    /// The end panel's two buttons: "下一小节" and "退出剧情".
    void nextSection() {
        // Unlike leaveStory(), this does not settle, which lets a test look at the scene while the
        // server's answer is held back.
        ASSERT_TRUE(scene().find("node_section/node_end").visible());
        tap(scene().find("node_section/node_end/btn_next"));
    }
    void leaveStory() {
        ASSERT_TRUE(scene().find("node_section/node_end").visible());
        tap(scene().find("node_section/node_end/btn_end"));
        settle();
    }

    /// As though the role had played the whole tutorial: no step cuts in.
    void finishTutorial() {
        // Marks every group of the guide as finished on the server, then copies the whole role
        // into the session. What a test changed in server.role before this call is therefore
        // carried over too; what it changes afterwards it must copy itself.
        const GuideData guide(shippedTables());
        for (const GuideStep& step : guide.allSteps()) server.role.guide.finishedGroups.insert(raw(step.group));
        session.role = server.role;
    }

    FakeGameServer server;
    int hubOpened = 0;
    // Declared after the server because it is built from it, and members are initialised in the
    // order of their declaration. The session keeps a role of its own, so server.role has to be
    // assigned to it again before a new enter().
    GameSession session{shippedTables(), server, {}, server.role, [this] { ++hubOpened; }};
};

TEST_F(MainUIViewTest, ANewRoleIsLedFromItsFirstTalksToTheClosingLabelAndKeepsItAfterARestart) {
    enter();
    EXPECT_EQ(stepId(), 13102);
    skipTalk();
    EXPECT_EQ(stepId(), 13103);
    skipTalk();
    // The guide battle is not fought in this client; the guide goes on.
    EXPECT_EQ(stepId(), 10101);
    EXPECT_TRUE(shows("Your Grace, continue with the main plot!"));
    EXPECT_FALSE(barShows("btn_fashion"));

    // Beside the hole a tap is taken by the guide; in the hole it reaches the task card.
    tapAt({300, 400});
    EXPECT_EQ(screens.find<StoryView>(), nullptr);
    tapAt(taskCard);
    EXPECT_EQ(stepId(), 10102);
    skipTalk();
    // The section is kept as soon as its scene has been played to the end, so the level has
    // already risen while the end panel is still open.
    EXPECT_EQ(server.sectionsRead, std::vector{1});
    EXPECT_EQ(main().game().role().level, 2);

    // While the end panel offers the next section, the finery's unlock and the guide's next step wait.
    EXPECT_EQ(stepId(), 0);
    EXPECT_FALSE(shows("A new feature is open."));
    EXPECT_TRUE(shows("下一小节"));
    leaveStory();
    EXPECT_EQ(screens.find<StoryView>(), nullptr);

    // The finery unlocks: its icon has flown to slot 5, and the button is there.
    EXPECT_EQ(main().root().child("img_unlock_10001"), nullptr);
    EXPECT_TRUE(shows("A new feature is open."));
    advance(2);
    EXPECT_TRUE(barShows("btn_fashion"));
    EXPECT_EQ(stepId(), 10103);
    tapAt(fashionButton);
    EXPECT_EQ(stepId(), 10104);
    advance(1.5f);
    tapAt(windowClose);
    EXPECT_EQ(stepId(), 10105);
    EXPECT_TRUE(
        shows("Congrats! You've completed the Novice Tutorial! Please follow the main plot to experience the "
              "grand court feast!"));
    tapAt({667, 600});
    EXPECT_EQ(step(), nullptr);
    // The server now holds the finished group, the same record that finishTutorial() writes by
    // hand. It is what keeps the tutorial from starting again below.
    EXPECT_TRUE(server.role.guide.finishedGroups.contains(1));

    // After a restart the role stands where it was left, and the tutorial does not begin again.
    screens.closeAll();
    // closeAll() leaves the main screen standing, so it is closed on its own.
    main().close();
    settle();
    session.role = server.role;
    enter();
    EXPECT_EQ(step(), nullptr);
    EXPECT_EQ(screens.find<StoryView>(), nullptr);
    EXPECT_TRUE(barShows("btn_fashion"));
    EXPECT_EQ(main().find<Label>("node_left_top/Node/lb_level").text(), "2");
}

TEST_F(MainUIViewTest, TheCardPlaysTheChainToItsLastSectionAndThePlotReviewReplaysIt) {
    finishTutorial();
    enter();
    const StoryData story(shippedTables());
    std::vector<int> chain;
    for (const StorySection* section : story.chainFrom()) chain.push_back(raw(section->id));

    tapAt(taskCard);
    // Each round checks the section on the stage, plays it, and expects exactly one more entry on
    // the server. The last round must not ask for a next section, because its end panel has no
    // such button.
    for (std::size_t played = 0; played < chain.size(); ++played) {
        ASSERT_EQ(sectionPlayed(), chain[played]);
        EXPECT_EQ(scene().find<Label>("node_section/node_section_t/txt_section_name").text(),
                  story.section(StorySectionId{chain[played]})->name);
        skipTalk();
        ASSERT_EQ(server.sectionsRead.size(), played + 1) << "section " << chain[played];
        if (played + 1 < chain.size()) nextSection();
    }
    EXPECT_EQ(server.sectionsRead, chain);
    EXPECT_FALSE(scene().find("node_section/node_end/btn_next").visible()) << "the last section ends the chain";
    leaveStory();
    EXPECT_TRUE(shows("The story rests here"));
    // With the chain read to its end the card has nothing to play, and a tap must not open a
    // scene.
    tapAt(taskCard);
    EXPECT_EQ(screens.find<StoryView>(), nullptr);

    tap("node_task/Node/node_in/btn_memory");
    ASSERT_NE(screens.find<TaskPlotReviewView>(), nullptr);
    EXPECT_EQ(screens.find<TaskPlotReviewView>()->sections().size(), chain.size());
    tap(screens.find<TaskPlotReviewView>()->find("node_content/list_sections/btn_section_1"));
    // Taps "next" once less than there are sections: in a chain of three, at the first and the
    // second, which leaves the third on the stage for the checks after the loop.
    for (std::size_t place = 1; place < chain.size(); ++place) {
        StoryView& scene = *screens.find<StoryView>();
        ASSERT_EQ(raw(scene.section()->id), chain[place - 1]);
        tap(scene.find("node_section/node_section_rt/btn_next"));
    }
    StoryView& last = *screens.find<StoryView>();
    EXPECT_EQ(raw(last.section()->id), chain.back());
    EXPECT_FALSE(last.find("node_section/node_section_rt/btn_next").visible());
    // Replaying from the review sends nothing to the server, so the count is still that of the
    // first reading.
    EXPECT_EQ(server.sectionsRead.size(), chain.size());
}

TEST_F(MainUIViewTest, TheReviewListsOnlyWhatWasReadAndGoesOnOnlyThatFar) {
    finishTutorial();
    enter();
    tapAt(taskCard);
    for (int played = 0; played < 3; ++played) {
        skipTalk();
        // Goes on twice only, so that the third section's end panel is still open for
        // leaveStory().
        if (played < 2) nextSection();
    }
    leaveStory();
    tap("node_task/Node/node_in/btn_memory");
    auto& review = *screens.find<TaskPlotReviewView>();
    EXPECT_EQ(review.sections().size(), 3u);
    tap(review.find("node_content/list_sections/btn_section_3"));
    // The chain has further sections, but the third is the last one read, and the review must not
    // lead past it.
    EXPECT_FALSE(screens.find<StoryView>()->find("node_section/node_section_rt/btn_next").visible());
}

TEST_F(MainUIViewTest, TwoTapsOnTheCardPlayOneSection) {
    finishTutorial();
    enter();
    press(taskCard);
    release(taskCard);
    tapAt(taskCard);
    skipTalk();
    leaveStory();
    // Had both taps opened a scene, leaving one would uncover the other, and this would find it.
    EXPECT_EQ(screens.find<StoryView>(), nullptr);
    EXPECT_EQ(server.sectionsRead, std::vector{1});
}

TEST_F(MainUIViewTest, TheWalkCrossesIntoTheNextChapterOnceTheSectionIsKept) {
    finishTutorial();
    // With 5 read last the card offers 6, the last section of its chapter; 1001 opens the next
    // one. The role is copied by hand because finishTutorial() has already made its copy.
    server.role.lastSection = 5;
    session.role = server.role;
    enter();
    tapAt(taskCard);
    ASSERT_EQ(sectionPlayed(), 6);
    EXPECT_FALSE(scene().find("node_section/node_section_rt").visible()) << "the skip button stands there";
    EXPECT_TRUE(scene().find("btn_skip").visible());

    // "下一小节" tapped before the server has answered that it kept section 6 goes on once it has.
    server.holdAnswers = true;
    skipTalk();
    nextSection();
    EXPECT_EQ(sectionPlayed(), 6);
    server.holdAnswers = false;
    settle();
    EXPECT_EQ(server.sectionsRead, std::vector{6});
    EXPECT_EQ(sectionPlayed(), 1001);
    EXPECT_FALSE(scene().find("node_section/node_end").visible());

    // Closed in the middle of 1001, the walk keeps nothing more; the card offers 1001 again.
    key(KeyCode::back);
    EXPECT_EQ(screens.find<StoryView>(), nullptr);
    EXPECT_EQ(server.sectionsRead, std::vector{6});
    tapAt(taskCard);
    EXPECT_EQ(sectionPlayed(), 1001);
}

TEST_F(MainUIViewTest, AStoryClosedInTheMiddleOfAMoveFinishesNothingAndFreesTheGuide) {
    enter();
    ASSERT_EQ(stepId(), 13102);
    ScreenDriver::advance(0.2f);  // the first figures are still on their way
    // A guide talk is a story scene as well. Closing it early has to count as its end for the
    // guide, or the guide would stay at 13102, but it must not count as a section read.
    key(KeyCode::back);
    // The guide goes on to its next talk.
    EXPECT_EQ(stepId(), 13103);
    ASSERT_NE(screens.find<StoryView>(), nullptr);
    EXPECT_TRUE(server.sectionsRead.empty());
}

TEST_F(MainUIViewTest, AGuideTalkThatCannotBePlayedIsToldAndTheGuideGoesOn) {
    // The first talk of the guide now points to a scene that does not exist. The fixture's session
    // is bound to the shipped tables, so the edited ones need a session of their own.
    TableStore broken(editedContent("guide_guide", "talkStory_16", "talkStory_99999"), Language::English);
    GameSession game{broken, server, {}, server.role, {}};
    enterGame(screens, game);
    settle();
    EXPECT_THAT(std::string(screens.message()), testing::HasSubstr("99999"));
    EXPECT_EQ(stepId(), 13103);
    ASSERT_NE(screens.find<StoryView>(), nullptr);
}

TEST_F(MainUIViewTest, AGameWithBattlesFightsTheGuideBattleAndTheGuideWaitsForIt) {
    struct Battles final : GuideBattles {
        void fight(int battle, std::function<void()> finished) override {
            fought.push_back(battle);
            // Keeps the callback instead of calling it, so the test decides when the battle is
            // over.
            end = std::move(finished);
        }
        std::vector<int> fought;
        std::function<void()> end;
    } battles;
    // Without this the guide passes over step 13104, as the first test shows by going from 13103
    // straight to 10101.
    session.guideBattles = &battles;
    enter();
    skipTalk();
    skipTalk();
    EXPECT_EQ(battles.fought, std::vector{1000});
    // Both talks are done and the battle is running; the guide stays on this step until end() is
    // called.
    EXPECT_EQ(stepId(), 13104);
    battles.end();
    settle();
    EXPECT_EQ(stepId(), 10101);
}

TEST_F(MainUIViewTest, ALockedWindowShowsItsForbiddingText) {
    finishTutorial();
    enter();
    tap("node_right_top/btn_courtyard");
    EXPECT_THAT(std::string(screens.message()), testing::StartsWith("Unlock"));
    // A locked button gives its message and opens nothing. The rank button below is not held back
    // by a lock but has no window to open, which is told in other words.
    EXPECT_EQ(screens.top(), &main());
    tap("node_special/btn_rank");
    EXPECT_TRUE(shows("This window is not part of this client."));
}

TEST_F(MainUIViewTest, ARoleNameThatLooksLikeAMarkIsShownAsTyped) {
    // The name holds pieces shaped like the marks used in formatted texts. If it went through the
    // formatter, the label would differ from what was typed.
    server.role.name = "%s{newline}{string,ff0000,%d}";
    session.role = server.role;
    finishTutorial();
    enter();
    EXPECT_EQ(main().find<Label>("node_left_top/Node/lb_name").text(), "%s{newline}{string,ff0000,%d}");
}

TEST_F(MainUIViewTest, TheSettingsWindowLeadsOnlyToTheTransferHub) {
    finishTutorial();
    enter();
    tap("node_left_bottom/Node/node_info/btn_setup");
    ASSERT_NE(screens.find<SettingView>(), nullptr);
    tap("node_content/btn_transfer");
    // hubOpened counts the calls of the callback given to the session, so 1 also rules out a
    // double call.
    EXPECT_EQ(hubOpened, 1);
}

TEST_F(MainUIViewTest, AFailedSaveIsToldAndTheSectionCanBePlayedAgain) {
    finishTutorial();
    enter();
    // Set after entering, so that the failure falls on keeping the section. It hits one request
    // only: the second playing below succeeds.
    server.failNext = true;
    tapAt(taskCard);
    skipTalk();
    EXPECT_THAT(std::string(screens.message()), testing::HasSubstr("could not be kept"));
    EXPECT_TRUE(server.sectionsRead.empty());
    // The walk may continue only from a section that has been kept. After the failure section 1 is
    // still the next one, and 2 comes only after it has been read again.
    EXPECT_FALSE(scene().find("node_section/node_end/btn_next").visible()) << "the walk goes no further";
    leaveStory();
    tapAt(taskCard);
    EXPECT_EQ(sectionPlayed(), 1);
    skipTalk();
    EXPECT_EQ(server.sectionsRead, std::vector{1});
    nextSection();
    EXPECT_EQ(sectionPlayed(), 2);
}

TEST_F(MainUIViewTest, TheCardKeepsItsDetailInsideAndShowsNoMarkerForAnEmptyTab) {
    // The next section lies in the chapter of the longest title.
    const StoryData story(shippedTables());
    const auto chain = story.chainFrom();
    std::size_t longest = 0;
    // The strict comparison keeps the first section of the chapter with the longest title. The
    // section before it becomes the last one read, so the card offers the one wanted: with longest
    // at 6, chain[5] is read and chain[6] is on the card.
    for (std::size_t place = 1; place < chain.size(); ++place)
        if (story.chapter(Sex::Female, chain[place]->chapter_id)->name.size() >
            story.chapter(Sex::Female, chain[longest]->chapter_id)->name.size())
            longest = place;
    // Has to come before finishTutorial(), which copies the role into the session.
    server.role.lastSection = raw(chain[longest - 1]->id);
    finishTutorial();
    enter();
    const Rect card = main().find("node_task/Node/node_in/btn_go").boundsOnCanvas();
    const auto inside = [&](std::string_view label) {
        const Rect text =
            main().find(std::string("node_task/Node/node_in/btn_go/") + std::string(label)).boundsOnCanvas();
        // All four edges are compared on the canvas, where y is the lower edge and top() the upper
        // one.
        return text.x >= card.x && text.right() <= card.right() && text.y >= card.y && text.top() <= card.top();
    };
    const auto marker = [&] { return main().find("node_task/Node/node_in/btn_go/img_status").visible(); };
    EXPECT_TRUE(inside("txt_sub_desc")) << main().find<Label>("node_task/Node/node_in/btn_go/txt_sub_desc").text();
    EXPECT_TRUE(inside("txt_tab_name"));
    EXPECT_TRUE(marker());

    screens.closeAll();
    main().close();
    settle();
    // Nothing follows the last section, so the card's tab is empty. The session needs this copy by
    // hand, since finishTutorial() is not called a second time.
    server.role.lastSection = raw(chain.back()->id);
    session.role = server.role;
    enter();
    EXPECT_TRUE(shows("The story rests here"));
    EXPECT_FALSE(marker()) << "nothing is done where there is nothing";
}

TEST_F(MainUIViewTest, TheStripFoldsAndTheTrackerShowsEachTab) {
    finishTutorial();
    enter();
    // The names run against the effect: a tap on node_open folds the chat away, and a tap on
    // node_close brings it back.
    tap("node_left_bottom/Node/node_operation/node_open");
    EXPECT_FALSE(main().chat().isOpen());
    tap("node_left_bottom/Node/node_operation/node_close");
    EXPECT_TRUE(main().chat().isOpen());

    // Reads the label afresh at each call, while story keeps the text of the first tab for
    // comparison.
    const auto card = [this] { return main().find<Label>("node_task/Node/node_in/btn_go/txt_tab_name").text(); };
    const std::string story = card();
    tap("node_task/Node/node_in/btn_daily");
    EXPECT_NE(card(), story);
    EXPECT_NE(card(), "Text Label");
    tap("node_task/Node/node_in/btn_achievement");
    EXPECT_NE(card(), "Text Label");
    // The arrow is mirrored through its horizontal scale, 1 while the tracker is open and -1 while
    // it is folded.
    const auto arrow = [this] { return main().find("node_task/Node/node_out/btn_operation").scale().x; };
    EXPECT_EQ(arrow(), 1);
    tap("node_task/Node/node_out/btn_operation");
    EXPECT_TRUE(main().tasks().isFolded());
    EXPECT_EQ(arrow(), -1) << "the arrow turns";
    tap("node_task/Node/node_out/btn_operation");
    EXPECT_EQ(arrow(), 1);
    tap("node_task/Node/node_out/btn_operation");

    // This folds the button bar at the bottom right, a state of the main screen apart from the
    // tracker, which the last tap has left folded.
    tap("node_right_bottom/btn_storage");
    EXPECT_TRUE(main().isFolded());
    EXPECT_FALSE(main().find("node_right_bottom/node_btn_bottom").visible());
}

}  // namespace
}  // namespace palace
