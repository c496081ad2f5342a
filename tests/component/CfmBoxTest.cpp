/*
 * Opens the confirmation box on a driven screen and checks that it gives one answer however it is
 * closed, keeps its text inside the panel and can be silenced by topic. The two callbacks of
 * `question` add 'y' or 'n' to `answers`, so that string records which ones ran, how often and in
 * what order.
 */
#include "component/CfmBox.h"
#include "support/ScreenDriver.h"

namespace palace {
namespace {

class CfmBoxTest : public ScreenTest {
protected:
    Confirmation question(std::string message = "Sell the jade hairpin?") {
        return {std::move(message), [this] { answers += 'y'; }, [this] { answers += 'n'; }};
    }

    std::string answers;
};

TEST_F(CfmBoxTest, EachWayOutClosesTheBoxAndGivesOneAnswer) {
    for (const auto* button : {"btn_ok", "btn_cancel", "btn_close"}) {
        screens.open<CfmBox>(question());
        EXPECT_TRUE(shows("Sell the jade hairpin?"));
        EXPECT_FALSE(shows("今日不再提示"));
        tap(button);
        EXPECT_EQ(screens.top(), nullptr) << button;
    }
    screens.open<CfmBox>(question());
    key(KeyCode::back);
    // OK gives the y; cancel, the close button and the back key each count as a no.
    EXPECT_EQ(answers, "ynnn");
}

TEST_F(CfmBoxTest, TwoTapsInOneFrameConfirmOnce) {
    screens.open<CfmBox>(question());
    // Taken once, before the taps, because the box may be gone by the second one.
    const Vec2 ok = centerOf("btn_ok");
    press(ok);
    release(ok);
    tapAt(ok);
    EXPECT_EQ(answers, "y");
}

TEST_F(CfmBoxTest, ALongMessageStaysInsideTheInnerPanel) {
    std::string message;
    for (int round = 0; round < 6; ++round) message += "The Empress Dowager awaits an answer. ";
    screens.open<CfmBox>(question(message));
    const Rect text = find("txt_content").boundsOnCanvas();
    const Rect panel = find("node_bg/Image_6").boundsOnCanvas();
    EXPECT_LE(text.right(), panel.right());
    EXPECT_GE(text.y, panel.y);
}

TEST_F(CfmBoxTest, ConfirmingWithTheBoxTickedSilencesThatTopicUntilMidnight) {
    SilencedQuestions silenced;
    const auto asks = [&](std::string_view topic, Moment now) {
        // A silenced topic opens nothing and runs the yes callback at once.
        CfmBox::askUnlessSilenced(screens, question(), silenced, topic, now);
        return screens.top() != nullptr;
    };
    const Moment noon = gameMoment(2018, 2, 15, 12);

    ASSERT_TRUE(asks("sell", noon));
    tap("ck_box");
    // Cancelling with the box ticked silences nothing, so the next call asks again.
    tap("btn_cancel");
    ASSERT_TRUE(asks("sell", noon));
    tap("txt_ck_box");
    tap("btn_ok");

    EXPECT_FALSE(asks("sell", gameMoment(2018, 2, 15, 23, 59, 59)));
    // No from the cancel, yes from the OK button, and yes from the silenced call.
    EXPECT_EQ(answers, "nyy");
    EXPECT_FALSE(silenced.silenced("buy", noon));
    EXPECT_TRUE(asks("sell", gameMoment(2018, 2, 16)));
}

}  // namespace
}  // namespace palace
