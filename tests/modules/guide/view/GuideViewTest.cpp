/*
 * Opens GuideView on single shipped steps and checks where taps go and where its parts are placed.
 * The fixture hands a step and its cues straight to the view, so no step has to be reached by
 * playing the guide. Buttons placed beneath the view show whether a tap was let through.
 */
#include "modules/guide/view/GuideView.h"
#include "support/ScreenDriver.h"
#include "ui/Button.h"

namespace palace {
namespace {

// The view needs a manager and the manager needs a host; these tests have no use for its calls.
class QuietHost final : public GuideHost {
public:
    void stepStarted(const GuideStep&) override {}
    void actionStarted(const GuideCue&) override {}
    void stepEnded() override {}
    void rewardEarned(GuideGroupId) override {}
    void progressChanged(const GuideProgress&) override {}
};

class GuideViewTest : public ScreenTest {
protected:
    // Shows every cue at once, without waiting for its delay, and returns the opened view once the
    // screen has settled.
    GuideView& show(int step, ScreenShape shape = ScreenShape::Plain) {
        auto& view = screens.open<GuideView>(guide);
        view.showStep(*data.step(GuideStepId{step}), shape);
        for (const GuideCue& cue : data.step(GuideStepId{step})->cues()) view.showCue(cue, shape);
        settle();
        return view;
    }

    // The order matters: guide is initialised from data and host, so both must be declared first.
    GuideData data{shippedTables()};
    QuietHost host;
    GuideManager guide{data, host};
};

TEST_F(GuideViewTest, ATapInTheHoleReachesTheControlBelowAndOneBesideItDoesNot) {
    int tapped = 0;
    auto& below = screens.canvas().root().add<Button>("res/btn_1_up.png");
    below.setPosition({1178, 450}).onTap([&] { ++tapped; });
    below.sendToBack();
    show(10101);
    tapAt({1178, 450});
    EXPECT_EQ(tapped, 1);
    // The same button, which has just proved that it works, is moved out of the hole, so a missing
    // second tap can only be due to the view.
    below.setPosition({300, 300});
    tapAt({300, 300});
    EXPECT_EQ(tapped, 1);
}

TEST_F(GuideViewTest, TheSkipButtonMovesAsideFromAHoleInItsCorner) {
    EXPECT_EQ(show(10101).skipPlace(), (Vec2{75, 60}));
    const Vec2 aside = show(10405).skipPlace();
    EXPECT_NE(aside, (Vec2{75, 60}));
    // The button is 138 by 58 around its centre. At the usual place it would cover x 6 to 144 and
    // y 31 to 89, and so overlap the hole that begins at 50, 30.
    EXPECT_FALSE(Rect::at(aside - Vec2{69, 29}, {138, 58}).overlaps({50, 30, 250, 290}));
}

TEST_F(GuideViewTest, AWideScreenTakesTheWideHole) {
    auto& plain = show(10405);
    EXPECT_EQ(plain.find("panel_click").position(), (Vec2{50, 30}));
    auto& wide = show(10405, ScreenShape::Wide);
    EXPECT_EQ(wide.find("panel_click").position(), (Vec2{110, 30}));
}

TEST_F(GuideViewTest, ALongDescriptionIsWrappedInsideItsBubble) {
    auto& view = show(10105);
    const Rect text = view.find("node_desc/txt_desc").boundsOnCanvas();
    const Rect bubble = view.find("node_desc/img_bg").boundsOnCanvas();
    EXPECT_GE(text.x, bubble.x);
    EXPECT_LE(text.right(), bubble.right());
    // Here y is the lower edge and top() the upper one.
    EXPECT_GE(text.y, bubble.y);
    EXPECT_LE(text.top(), bubble.top());
}

TEST_F(GuideViewTest, AStepThatLocksAllTakesEveryTapButTheSkip) {
    int tapped = 0;
    auto& below = screens.canvas().root().add<Button>("res/btn_1_up.png");
    // The button lies below the view with its tap handler set, so it would count a tap that came
    // through.
    below.setPosition({667, 375}).onTap([&] { ++tapped; });
    below.sendToBack();
    show(11104);
    tapAt({667, 375});
    EXPECT_EQ(tapped, 0);
    EXPECT_TRUE(find("btn_skip").shown());
}

}  // namespace
}  // namespace palace
