/*
 * Presses and releases the voice button of the main screen against a fake server, with a
 * microphone that the test switches on and off. The fixture finishes the guide groups of the role,
 * copies that role into the session and enters the game. From then on a press should reach start()
 * of the test microphone and a release should reach stop(). The tests read the outcome from the
 * microphone, from the tip node and from the texts on the screen.
 */
#include "mainui/MainUIView.h"
#include "support/FakeGameServer.h"
#include "support/ScreenDriver.h"

namespace palace {
namespace {

/// A microphone that records a second of silence, or that is not there.
class TestMicrophone final : public Microphone {
public:
    bool start() override {
        // A start without a device leaves recording false, so the stop() that follows gives an
        // empty recording.
        recording = present;
        return present;
    }
    VoiceRecording stop() override {
        // The exchange reads and clears the flag in one step, so a second stop() without a start()
        // in between also returns an empty recording.
        if (!std::exchange(recording, false)) return {};
        return {std::vector<std::int16_t>(VoiceRecording::samplesPerSecond, 0)};
    }

    bool present = true;
    bool recording = false;
};

Platform withMicrophone(Platform platform, Microphone& microphone) {
    // The values go by position, so they must stay in the order that Platform takes them; the
    // microphone is the one that is replaced.
    return {platform.renderer, platform.images, platform.font,   platform.keyboard,
            platform.audio,    microphone,      platform.status, platform.log};
}

class MiniChatViewTest : public testing::Test {
protected:
    MiniChatViewTest() {
        const GuideData guide(shippedTables());
        for (const GuideStep& step : guide.allSteps()) server.role.guide.finishedGroups.insert(raw(step.group));
        // The session was built from server.role before the loop above filled the guide groups, so
        // the role is assigned again before the game is entered.
        session.role = server.role;
        enterGame(screens, session);
        player.settle();
    }

    Vec2 voiceButton() { return player.centerOf("node_left_bottom/Node/node_info/btn_voice_world"); }
    bool tipShown() { return player.find("node_left_bottom/Node/node_voice_tip").visible(); }

    // The order of these members matters: server comes before session, log and microphone before
    // screens, and screens before player, because each later one is built from the earlier ones.
    FakeGameServer server;
    GameSession session{shippedTables(), server, {}, server.role, [] {}};
    std::vector<std::string> log;
    TestMicrophone microphone;
    Screens screens{withMicrophone(testPlatform(log), microphone), shippedContent(), Locations::ofThisBuild().packedArt,
                    Language::English};
    ScreenDriver player{screens};
};

TEST_F(MiniChatViewTest, TheVoiceButtonRecordsWhileItIsHeldAndPostsWhatItRecorded) {
    player.press(voiceButton());
    EXPECT_TRUE(microphone.recording);
    EXPECT_TRUE(tipShown());
    // The test microphone returns one second of samples however long the button is held.
    player.advance(1);
    player.release(voiceButton());
    player.settle();
    EXPECT_FALSE(microphone.recording);
    EXPECT_FALSE(tipShown());
    EXPECT_TRUE(player.shows("[World] You sent a voice message of 1.0 seconds."));
}

TEST_F(MiniChatViewTest, WithoutAMicrophoneTheStripSaysSo) {
    // start() reads this flag at each press, so it can still be changed after the fixture has
    // entered the game.
    microphone.present = false;
    player.press(voiceButton());
    player.release(voiceButton());
    player.settle();
    EXPECT_FALSE(tipShown());
    EXPECT_EQ(screens.message(), "No microphone was found, so nothing can be recorded.");
}

}  // namespace
}  // namespace palace
