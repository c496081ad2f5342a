/*
 * Opens StoryView in a driven screen, taps through talks and sections, and checks what is visible,
 * which events are sent and what the caller is told. A single talk closes the scene when it ends,
 * while a section stays open on its end panel and can lead on to the next section. The fixture
 * holds the data the scene works with and collects each outcome in ends and picks.
 */
#include "modules/story/view/StoryView.h"
#include "support/ScreenDriver.h"
#include "ui/Button.h"

namespace palace {
namespace {

class StoryViewTest : public ScreenTest {
protected:
    // Makes a fresh context on each call. The name given to the second role is what a test later
    // looks for on the name plate.
    StoryContext context() {
        StoryContext context{talks, npcs, story, figures, Sex::Female, "Lin Yue", {}};
        context.secondRoleName = "Spouse";
        return context;
    }

    // Opens the scene and lets it settle. The callback adds one entry to ends for each outcome,
    // while picks holds those of the latest one. The returned reference is valid while the scene
    // is open, and a talk that cannot be played has already closed it by then.
    StoryView& playTalk(TalkId talk, TalkTable table = TalkTable::Story) {
        auto& view =
            screens.open<StoryView>(context(), StoryView::TalkPlay{talk,
                                                                   [this](const StoryView::TalkOutcome& outcome) {
                                                                       ends.push_back(outcome.played);
                                                                       picks = outcome.picks;
                                                                   },
                                                                   table});
        settle();
        return view;
    }

    /// Taps the scene until the runner waits for something other than a tap, or the scene has closed.
    void tapOn(StoryView& view, int most = 400) {
        // The address is compared before the view is used, because the last tap may have closed
        // and destroyed the scene. The limit ends the loop should a talk stop moving on.
        for (int round = 0; round < most && screens.find<StoryView>() == &view; ++round) {
            if (view.runner().state() == ScriptRunner::State::AwaitingPick) return;
            tapAt({600, 400});
        }
    }

    // Declared first because the data objects below are built from it, and members are built in
    // the order of their declaration.
    TableStore& tables = shippedTables();
    TalkData talks{tables};
    NpcData npcs{tables};
    StoryData story{tables};
    FigureData figures{tables};
    std::vector<bool> ends;
    std::vector<int> picks;
};

TEST_F(StoryViewTest, ATalkPlaysLineByLineAndClosesWithTheGuidesEvent) {
    StoryView& view = playTalk(TalkId{16});
    EXPECT_FALSE(view.find("node_section").visible());
    EXPECT_FALSE(view.find("node_sel").visible());
    tapOn(view);
    EXPECT_EQ(screens.find<StoryView>(), nullptr);
    EXPECT_EQ(ends, std::vector{true});
    EXPECT_THAT(events(), testing::Contains("guide_storytalk_finish"));
}

TEST_F(StoryViewTest, TheSilentFigureIsDimmedAndTheSpeakerNamedOnThePlate) {
    StoryView& view = playTalk(TalkId{16});
    // Taps on until the second role is named, at most 200 times, so a talk without that name fails
    // at the ASSERT instead of running on.
    for (int round = 0; round < 200 && !shows("Spouse"); ++round) tapAt({600, 400});
    ASSERT_TRUE(shows("Spouse"));
    const auto figures = view.find("node_role").children();
    ASSERT_EQ(figures.size(), 2u);
    // Both figures stand on the stage but one of them speaks, so their tints must differ.
    EXPECT_NE(figures[0]->tint(), figures[1]->tint());
}

TEST_F(StoryViewTest, AChoiceOfSixOptionsOffersThemAllAndGoesOnAtThePickedBranch) {
    StoryView& view = playTalk(TalkId{20001}, TalkTable::Prince);
    tapOn(view);
    ASSERT_EQ(view.runner().state(), ScriptRunner::State::AwaitingPick);
    std::vector<std::string> offered;
    // Hidden children are passed over, so the list holds what the player is offered. The cast to a
    // reference throws if a child is not a Button.
    for (const auto& child : view.find("node_sel").children())
        if (child->visible()) offered.push_back(dynamic_cast<const Button&>(*child).title());
    EXPECT_THAT(offered, testing::ElementsAre("Teach please", "Teach our names", "Begin the classics", "Sing instead",
                                              "Kneel", "Let the words come"));
    const auto& column = view.find("node_sel").children();
    // Compares each option with the one above it: the lower edge of the upper one may touch the
    // top of the next but not reach below it, so six options do not overlap.
    for (std::size_t above = 1; above < 6; ++above)
        EXPECT_GE(column[above - 1]->boundsOnCanvas().y, column[above]->boundsOnCanvas().top()) << above;

    // Children count from 0 and picks from 1, so the child at index 3 is handed back as pick 4.
    tap(*view.find("node_sel").children()[3]);
    EXPECT_FALSE(view.find("node_sel").visible());
    tapOn(view);
    EXPECT_EQ(ends, std::vector{true});
    EXPECT_EQ(picks, std::vector{4}) << "handed back for a caller that judges an answer path";
}

TEST_F(StoryViewTest, AFewOptionsAfterACrowdedChoiceStandWhereTheLayoutPutsThem) {
    // The fourth branch of the talk asks again, with two options.
    TableStore edited(editedContent("talk_prince_talk_prince", R"(a long way from the tune.)\"};)",
                                    "a long way from the tune.)\\\"};\\\r\n"
                                    R"(sel_{options=\"1,Hum on,goto5&2,Stop there,goto6\"};)"));
    const TalkData editedTalks(edited);
    const StoryContext context{editedTalks, npcs, story, figures, Sex::Female, "Lin Yue", {}};
    auto& view = screens.open<StoryView>(context, StoryView::TalkPlay{TalkId{20001}, {}, TalkTable::Prince});
    settle();
    // Looks the button up anew on each call, so the same index can be asked before and after the
    // options change.
    const auto option = [&view](std::size_t index) -> const Button& {
        return dynamic_cast<const Button&>(*view.find("node_sel").children()[index]);
    };
    // Taken before the first choice is shown, so these are the places given by the layout. The
    // crowded choice may move the buttons, and a later choice of two must find them back here.
    const Vec2 first = option(0).position(), second = option(1).position();
    tapOn(view);
    tap(option(3));
    tapOn(view);
    // If the edited script could not be played, the scene would have closed with a message, which
    // is printed here.
    ASSERT_EQ(screens.find<StoryView>(), &view) << screens.message();
    ASSERT_EQ(view.runner().state(), ScriptRunner::State::AwaitingPick);
    EXPECT_EQ(option(1).title(), "Stop there");
    EXPECT_EQ(option(0).position(), first);
    EXPECT_EQ(option(1).position(), second);
    // The third button was in use for the six options and has to be hidden again for two.
    EXPECT_FALSE(option(2).visible());
}

TEST_F(StoryViewTest, SkippingEndsATalkAtOnce) {
    StoryView& view = playTalk(TalkId{16});
    tap(view.find("btn_skip"));
    EXPECT_EQ(screens.find<StoryView>(), nullptr);
    EXPECT_EQ(ends, std::vector{true});
}

TEST_F(StoryViewTest, ATalkThatCannotBePlayedIsToldAndStillEnds) {
    // The scene closes while it is being opened, so the returned reference is not used. The caller
    // is told that the talk was not played, yet the finishing event is sent as it is after a
    // played one.
    playTalk(TalkId{99999});
    EXPECT_EQ(screens.find<StoryView>(), nullptr);
    EXPECT_THAT(std::string(screens.message()), testing::HasSubstr("99999"));
    EXPECT_EQ(ends, std::vector{false});
    EXPECT_THAT(events(), testing::Contains("guide_storytalk_finish"));
}

TEST_F(StoryViewTest, ASectionEndsInBlackWithItsPanelAndTheNextSectionFollowsTheChain) {
    auto& view = screens.open<StoryView>(context(), StoryView::SectionPlay{StorySectionId{1}, {}});
    settle();
    EXPECT_FALSE(view.find("btn_skip").visible());
    EXPECT_TRUE(shows(story.section(StorySectionId{1})->name));
    EXPECT_FALSE(view.find("node_section/node_end").visible());
    tapOn(view);
    // Unlike a single talk, the section does not close the scene when its talk is over.
    EXPECT_TRUE(view.find("node_section/node_end").visible());
    EXPECT_THAT(events(), testing::Contains("guide_storytalk_finish"));
    EXPECT_EQ(pixelAt({100, 650}), (Color{0, 0, 0}));
    tap(view.find("node_section/node_end/btn_next"));
    const StorySection* second = story.next(*story.section(StorySectionId{1}));
    // Compares addresses: the view must point at the very row of the story data the test asked.
    EXPECT_EQ(view.section(), second);
    EXPECT_TRUE(shows(second->name));
    tap(view.find("node_section/node_section_rt/btn_end"));
    EXPECT_EQ(screens.find<StoryView>(), nullptr);
}

TEST_F(StoryViewTest, TheLastSectionOffersNoNextSection) {
    // Taken from the end of the chain, so the test does not depend on a written id.
    const StorySection* last = story.chainFrom().back();
    auto& view = screens.open<StoryView>(context(), StoryView::SectionPlay{last->id, {}});
    settle();
    EXPECT_FALSE(view.find("node_section/node_section_rt/btn_next").visible());
    tapOn(view);
    EXPECT_TRUE(view.find("node_section/node_end").visible());
    // The panel hides its own button to the next section as well, and leaves the one that ends.
    EXPECT_FALSE(view.find("node_section/node_end/btn_next").visible());
    EXPECT_TRUE(view.find("node_section/node_end/btn_end").visible());
}

}  // namespace
}  // namespace palace
