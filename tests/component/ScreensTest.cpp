/*
 * Drives the window stack by links, names, keys and taps, with a small page registered under a
 * name of its own. The page's factory stores the link's arguments in the fixture and hands the
 * page a reference to the fixture's tap counter, so a test can see what reached the page. Other
 * tests read the guide's events or the message on the screen.
 */
#include "component/RuleTipsView.h"
#include "component/Screens.h"
#include "component/WindowFrame.h"
#include "support/ScreenDriver.h"

namespace palace {
namespace {

/// A page that anyone may register, with a tappable middle that counts its taps.
class CountingPage : public WindowFrame {
public:
    // Keeps a reference to the counter in the tap handler, so the counter must outlive the page.
    CountingPage(Screens& screens, int& taps) : WindowFrame(screens, "Counting") {
        Widget& middle = content().add<Widget>();
        middle.setSize({400, 300}).setAnchor(centerAnchor).setPosition(canvasCenter);
        middle.onTap([&taps] { ++taps; });
    }
};

class ScreensTest : public ScreenTest {
protected:
    ScreensTest() {
        screens.registerView("CountingPage", [this](Screens& on, const WindowLink& link) {
            arguments = link.arguments;
            return std::make_unique<CountingPage>(on, taps);
        });
    }

    int taps = 0;
    std::vector<WindowLink::Argument> arguments;
};

TEST_F(ScreensTest, AWindowOpensByItsLinkAndSaysSoToTheGuide) {
    // The link splits at its underscores: CountingPage is the name, and 1, 2 and 13027 become
    // numeric arguments.
    EXPECT_TRUE(screens.openView(WindowLink::parse("win_CountingPage_1_2_13027")));
    settle();
    EXPECT_EQ(arguments, (std::vector<WindowLink::Argument>{1, 2, 13027}));
    ASSERT_NE(screens.find<CountingPage>(), nullptr);
    key(KeyCode::back);
    EXPECT_EQ(screens.find<CountingPage>(), nullptr);
    EXPECT_THAT(events(), testing::ElementsAre("guide_open_CountingPage", "guide_close_CountingPage"));
}

TEST_F(ScreensTest, AGateThatRefusesShowsItsWordsAndOpensNothing) {
    // An empty optional lets a name pass; words refuse it and become the message shown.
    screens.setGate([](ViewName name) -> std::optional<std::string> {
        if (name == "CountingPage") return "Unlocks at Lv 12";
        return std::nullopt;
    });
    EXPECT_FALSE(screens.openView("CountingPage"));
    settle();
    EXPECT_EQ(screens.message(), "Unlocks at Lv 12");
    EXPECT_EQ(screens.top(), nullptr);
    EXPECT_THAT(events(), testing::IsEmpty());
}

TEST_F(ScreensTest, ANameThatNobodyRegisteredOpensAFrameThatSaysSo) {
    EXPECT_TRUE(screens.openView("FashionView"));
    settle();
    EXPECT_NE(screens.find<AbsentView>(), nullptr);
    EXPECT_TRUE(shows("This window is not part of this client."));
}

TEST_F(ScreensTest, ADialogBlocksWhatLiesBehindItAndTheRuleTipsCloseOnATapBesideThem) {
    screens.openView("CountingPage");
    settle();
    // The middle reaches 200 by 150 units from the centre, so an offset of 150 by 120 still hits
    // it.
    tapAt(canvasCenter + Vec2{150, 120});
    EXPECT_EQ(taps, 1);

    screens.open<RuleTipsView>(RuleTipsData{.rules = {"Each day you may hold one feast."}, .title = "Feast Rules"});
    settle();
    tap(screens.top()->find("node_bg/Image_9_1"));
    EXPECT_NE(screens.find<RuleTipsView>(), nullptr) << "a tap on the panel leaves it open";
    EXPECT_EQ(taps, 1);
    tapAt({20, 20});
    EXPECT_EQ(screens.find<RuleTipsView>(), nullptr);
    EXPECT_EQ(taps, 1) << "the tap that closed the tips reached nothing behind them";
    tapAt(canvasCenter + Vec2{150, 120});
    EXPECT_EQ(taps, 2);
}

TEST_F(ScreensTest, OpeningAWindowOfAnOpenNameReplacesIt) {
    screens.openView("CountingPage");
    // The second request comes before the screens have settled, so replacement must also work on a
    // window that has just been opened.
    screens.openView("CountingPage");
    settle();
    int open = 0;
    for (Window* window : screens.windows()) open += window->name() == "CountingPage";
    EXPECT_EQ(open, 1);
}

}  // namespace
}  // namespace palace
