#include "mainui/MainUIView.h"
#include "modules/guide/view/GuideView.h"
#include "modules/story/view/StoryView.h"
#include "support/FakeGameServer.h"
#include "support/ScreenDriver.h"

namespace palace {
namespace {

class MainUIViewTest : public ScreenTest {
protected:
    void enter() {
        enterGame(screens, session);
        settle();
    }

    MainUIView& main() { return *screens.find<MainUIView>(); }
    const GuideStep* step() { return main().game().guide().runningStep(); }
    int stepId() { return step() ? raw(step()->id) : 0; }

    /// Plays the story scene that is open to its end with its skip button.
    void skipTalk() {
        StoryView* story = screens.find<StoryView>();
        ASSERT_NE(story, nullptr);
        tap(story->find("btn_skip"));
        settle();
    }

    FakeGameServer server;
    int hubOpened = 0;
    GameSession session{shippedTables(), server, {}, server.role, [this] { ++hubOpened; }};
};

TEST_F(MainUIViewTest, ANewRoleIsLedFromItsFirstTalksToTheClosingLabel) {
    enter();
    EXPECT_EQ(stepId(), 13102);
    skipTalk();
    EXPECT_EQ(stepId(), 13103);
    skipTalk();
    // The guide battle is not fought in this client; the guide goes on.
    EXPECT_EQ(stepId(), 10101);
    EXPECT_TRUE(shows("Your Grace, continue with the main plot!"));
    EXPECT_FALSE(main().find("node_right_bottom/node_btn_bottom/btn_fashion").visible());

    // Beside the hole a tap is taken by the guide; in the hole it reaches the task card.
    tapAt({300, 400});
    EXPECT_EQ(screens.find<StoryView>(), nullptr);
    tapAt({1178, 450});
    EXPECT_EQ(stepId(), 10102);
    skipTalk();
    EXPECT_EQ(server.sectionsRead, std::vector{1});
    EXPECT_EQ(main().game().role().level, 2);

    advance(2);
    EXPECT_EQ(stepId(), 10103);
    EXPECT_TRUE(main().find("node_right_bottom/node_btn_bottom/btn_fashion").visible());
    tapAt({784, 60});
    EXPECT_EQ(stepId(), 10104);
    advance(1.5f);
    tapAt({1294, 701});
    EXPECT_EQ(stepId(), 10105);
    EXPECT_TRUE(
        shows("Congrats! You've completed the Novice Tutorial! Please follow the main plot to experience the "
              "grand court feast!"));
    tapAt({667, 600});
    EXPECT_EQ(step(), nullptr);
    EXPECT_TRUE(server.role.guide.finishedGroups.contains(1));
}

}  // namespace
}  // namespace palace
