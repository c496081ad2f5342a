/*
 * Taps and animates plain widgets on a real canvas, to pin down which widget a touch reaches and
 * when actions end. The shared target is made by box(), which ties it to a counter owned by the
 * test, so the counter has to outlive the last tap on the box. Expected hits follow from the edges
 * of the box on the canvas.
 */
#include "support/ScreenDriver.h"
#include "ui/Widget.h"

namespace palace {
namespace {

class WidgetTest : public ScreenTest {
protected:
    /// A touch-enabled box of 100 x 40, centred on (400, 300), that counts its taps.
    Widget& box(Widget& parent, int& taps) {
        Widget& widget = parent.add<Widget>();
        // The centred anchor puts the edges at x 350 and 450 and at y 280 and 320. Turning,
        // scaling and mirroring leave the middle at (400, 300).
        widget.setSize({100, 40}).setAnchor(centerAnchor).setPosition({400, 300});
        widget.onTap([&taps] { ++taps; });
        return widget;
    }

    Widget& root() { return screens.canvas().root(); }
};

TEST_F(WidgetTest, TouchFindsAWidgetWhereItIsDrawn) {
    const std::pair<const char*, std::function<void(Widget&)>> cases[] = {
        {"plain", [](Widget&) {}},
        {"turned a quarter", [](Widget& widget) { widget.setRotation(90); }},
        {"twice the size", [](Widget& widget) { widget.setScale(2); }},
        {"mirrored and flipped",
         [](Widget& widget) {
             widget.setScale({-1, -1.5f});
         }},
        {"anchored at a corner",
         [](Widget& widget) {
             widget.setAnchor({0, 0});
         }},
        {"skewed",
         [](Widget& widget) {
             widget.setSkew({0, 40});
         }},
    };
    for (const auto& [what, transform] : cases) {
        SCOPED_TRACE(what);
        int taps = 0;
        Widget& widget = box(root(), taps);
        transform(widget);
        // Taken after the change, since it maps the widget's own coordinates, 0 to 100 by 0 to 40,
        // to where they are drawn now.
        const Transform drawn = widget.toCanvas();
        // Each point lies 4 units beyond one edge: 104 is past the right one, -4 below the lower
        // or left of the left one. The inside points keep the same distance within, so a touch
        // area that is off by a little more fails.
        for (const Vec2 outside : {Vec2{104, 20}, Vec2{50, -4}, Vec2{-4, 36}}) tapAt(drawn(outside));
        EXPECT_EQ(taps, 0);
        for (const Vec2 inside : {Vec2{96, 20}, Vec2{50, 4}, Vec2{4, 36}}) tapAt(drawn(inside));
        EXPECT_EQ(taps, 3);
        // The counter ends with this round, and a box left behind could be hit by the taps of the
        // next case.
        widget.remove();
        settle();
    }
}

TEST_F(WidgetTest, AMirroredParentCarriesItsChildrenAcross) {
    int parentTaps = 0, childTaps = 0;
    Widget& parent = box(root(), parentTaps);
    Widget& child = parent.add<Widget>();
    child.setSize({20, 40});
    child.onTap([&] { ++childTaps; });

    // The child covers x 350 to 370 on the canvas. Mirrored about 400 it covers 430 to 450, so 360
    // then hits the parent alone and 440 the child. A tap that the child takes is not counted by
    // the parent as well.
    tapAt({360, 300});
    EXPECT_EQ(childTaps, 1);
    parent.setScale({-1, 1});
    tapAt({360, 300});
    EXPECT_EQ(childTaps, 1);
    EXPECT_EQ(parentTaps, 1);
    tapAt({440, 300});
    EXPECT_EQ(childTaps, 2);
    EXPECT_NEAR(child.boundsOnCanvas().x, 430, 0.01);
}

TEST_F(WidgetTest, ATouchGoesToTheUppermostWidgetThatTakesIt) {
    int lower = 0, upper = 0;
    box(root(), lower);
    Widget& cover = box(root(), upper);

    tapAt({400, 300});
    EXPECT_EQ(std::pair(lower, upper), std::pair(0, 1));

    // The hole is given in canvas coordinates, x 380 to 420 and y 290 to 310, so the next tap
    // falls through it to the lower box.
    cover.setTouchHole(Rect{380, 290, 40, 20});
    tapAt({400, 300});
    EXPECT_EQ(std::pair(lower, upper), std::pair(1, 1));

    cover.setVisible(false);
    // This point lies outside the hole, so here it is the hiding that lets the touch through.
    tapAt({440, 310});
    EXPECT_EQ(std::pair(lower, upper), std::pair(2, 1));
}

TEST_F(WidgetTest, APressThatLeavesTheWidgetIsNoTap) {
    int taps = 0;
    box(root(), taps);
    press({400, 300});
    moveTo({600, 300});
    release({600, 300});
    settle();
    EXPECT_EQ(taps, 0);
}

TEST_F(WidgetTest, MovesAndFadesEndExactlyWhereTheyAreSentAndSayWhenOnce) {
    Widget& widget = root().add<Widget>();
    int done = 0;
    widget.moveTo({100, 50}, 1, [&] { ++done; });
    widget.fadeTo(0.25f, 1, [&] { ++done; });
    advance(0.5f);
    EXPECT_GT(widget.position().x, 0);
    EXPECT_LT(widget.position().x, 100);
    EXPECT_GT(widget.opacity(), 0.25f);
    EXPECT_EQ(done, 0);
    // The clock now stands at 1.5 seconds, past the end of both actions, and each has called back
    // once.
    advance(1);
    EXPECT_EQ(widget.position(), (Vec2{100, 50}));
    EXPECT_EQ(widget.opacity(), 0.25f);
    EXPECT_EQ(done, 2);
}

TEST_F(WidgetTest, AHandlerMayRemoveItsOwnWidgetAndThatStopsItsActions) {
    int taps = 0, later = 0;
    Widget& widget = box(root(), taps);
    widget.after(0.5f, [&] { ++later; });
    widget.onTap([&widget] { widget.remove(); });
    tapAt({400, 300});
    // The tap settles the screens without waiting for timers, so the clock has to be run past the
    // 0.5 seconds to show that the action is gone.
    advance(1);
    EXPECT_EQ(later, 0);
    // The reference serves as an address to compare with. The widget itself must not be used after
    // its removal.
    for (const auto& child : root().children()) EXPECT_NE(child.get(), &widget);
}

}  // namespace
}  // namespace palace
