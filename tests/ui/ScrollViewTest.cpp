/*
 * Drives one scroll view by wheel, drag and tap, and checks how far it scrolls and whether an
 * entry gets the touch. The fixture puts the view on the root of the driver's canvas. Canvas y
 * grows upward, so a finger that moves by a positive y scrolls towards the end.
 */
#include "support/ScreenDriver.h"
#include "ui/ScrollView.h"

namespace palace {
namespace {

class ScrollViewTest : public ScreenTest {
protected:
    // The view is 100 high and its content 400, so it scrolls from 0 at the top to 400 - 100 = 300
    // at the bottom.
    ScrollViewTest() : list(screens.canvas().root().add<ScrollView>(Vec2{200, 100})) {
        list.setPosition({400, 300});
        list.setInnerSize({200, 400});
    }

    Vec2 middle() const { return list.boundsOnCanvas().center(); }

    ScrollView& list;
};

TEST_F(ScrollViewTest, OpensAtTheTopAndTheWheelScrollsWithinTheEnds) {
    EXPECT_EQ(list.scrolled(), 0);
    EXPECT_EQ(list.range(), 300);
    wheel(middle(), -1);
    const float oneNotch = list.scrolled();
    EXPECT_GT(oneNotch, 0);
    wheel(middle(), -100);
    EXPECT_EQ(list.scrolled(), 300);
    wheel(middle(), 100);
    EXPECT_EQ(list.scrolled(), 0);
    wheel({100, 100}, -1);  // not over the list
    EXPECT_EQ(list.scrolled(), 0);
}

TEST_F(ScrollViewTest, ADragPastAnEndSpringsBackOnlyWhenItBounces) {
    for (const bool bounces : {false, true}) {
        SCOPED_TRACE(bounces);
        list.setBounce(bounces);
        list.scrollTo(0);
        // Dragging down by 60 at the top pulls the content past its start. With bounce the
        // distance goes negative until the release brings it back to 0.
        press(middle());
        moveTo(middle() + Vec2{0, -60});
        EXPECT_EQ(list.scrolled() < 0, bounces);
        release(middle() + Vec2{0, -60});
        advance(2);
        EXPECT_EQ(list.scrolled(), 0);
    }
    press(middle());
    moveTo(middle() + Vec2{0, 80});
    release(middle() + Vec2{0, 80});
    advance(2);
    // The drag itself gives 80, and the content may glide on after the release, though not past
    // the end.
    EXPECT_GE(list.scrolled(), 80);
    EXPECT_LE(list.scrolled(), 300);
}

TEST_F(ScrollViewTest, WhatLiesOutsideTheViewTakesNoTouch) {
    int taps = 0;
    Widget& entry = list.add<Widget>();
    entry.setSize({200, 40}).setPosition({0, 0});  // at the bottom of the inner container, out of sight
    entry.onTap([&] { ++taps; });
    // At the top the view shows the inner heights 300 to 400, so the entry's middle, at 20, lies
    // 280 below the view's lower edge.
    const Vec2 below = entry.boundsOnCanvas().center();
    ASSERT_LT(below.y, list.boundsOnCanvas().y);
    tapAt(below);
    EXPECT_EQ(taps, 0);

    list.scrollTo(list.range());
    tapAt(entry.boundsOnCanvas().center());
    EXPECT_EQ(taps, 1);
}

TEST_F(ScrollViewTest, ALongPressThatScrollsIsNoTapOnAnEntry) {
    int taps = 0;
    Widget& entry = list.add<Widget>();
    // The entry fills the content, so press and release both land on it, and it is the scrolling
    // between them that rules out a tap.
    entry.setSize({200, 400});
    entry.onTap([&] { ++taps; });
    press(middle());
    moveTo(middle() + Vec2{0, 50});
    release(middle() + Vec2{0, 50});
    settle();
    EXPECT_EQ(taps, 0);
    EXPECT_GT(list.scrolled(), 0);
}

}  // namespace
}  // namespace palace
