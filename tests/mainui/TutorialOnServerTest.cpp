/*
 * Plays the opening tutorial by taps against a LocalGameServer, then takes client and server down,
 * starts both again on the same folder and checks that level, last section and finished guide have
 * survived. Requests go through await, which delivers the server's answers until the wanted one
 * arrives. Its results fill login and the role, and enter builds the session and the main screen
 * from them. The scratch folder carries the saved state from the first server to the second.
 */
#include "mainui/MainUIView.h"
#include "modules/story/view/StoryView.h"
#include "server/LocalGameServer.h"
#include "support/ScratchFolder.h"
#include "support/ScreenDriver.h"

namespace palace {
namespace {

/// A new role on the embedded server, played by taps from its first talk, and played again after a restart.
class TutorialOnServerTest : public ScreenTest {
protected:
    // Both servers of the test get the same folder under scratch, which is how the second finds
    // what the first one stored.
    std::unique_ptr<LocalGameServer> startServer() {
        return std::make_unique<LocalGameServer>(ServerSettings{
            .folder = scratch.path() / "server", .content = shippedContent(), .passwordCost = PasswordCost::least()});
    }

    // Turns a request with a callback into a blocking call: the handler stores the answer, and the
    // loop delivers answers on this thread until it is there or a minute has passed. Callers must
    // name Value, because it cannot be deduced from a lambda.
    template <class Value>
    Value await(std::function<void(Reply<Value>)> request) {
        std::optional<Answer<Value>> answer;
        request([&](const Answer<Value>& given) { answer = given; });
        for (const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(1);
             !answer && std::chrono::steady_clock::now() < until;) {
            server->deliverAnswers();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(answer && *answer);
        return **answer;
    }

    // login must be set before this call, since the session is built from it.
    void enter(const Role& role) {
        session = std::make_unique<GameSession>(GameSession{shippedTables(), *server, login, role, {}});
        enterGame(screens, *session);
        settle();
    }

    MainUIView& main() { return *screens.find<MainUIView>(); }
    // Zero stands for no running step, so the tests compare with 0 when the guide should be quiet.
    int stepId() {
        const GuideStep* step = main().game().guide().runningStep();
        return step ? raw(step->id) : 0;
    }
    void skipTalk() {
        // The assertion leaves this helper before a null view is used, but it does not end the
        // test that called it.
        ASSERT_NE(screens.find<StoryView>(), nullptr);
        tap(screens.find<StoryView>()->find("btn_skip"));
    }

    // Declared before the server, so that the folder exists when startServer() reads its path and
    // is removed after the server has been destroyed.
    ScratchFolder scratch;
    std::unique_ptr<LocalGameServer> server = startServer();
    Login login;
    std::unique_ptr<GameSession> session;
};

TEST_F(TutorialOnServerTest, ANewRolePlaysTheTutorialToItsLabelAndFindsItAllAgainAfterARestart) {
    login = await<GuestLogin>([&](auto reply) { server->registerGuest(reply); }).login;
    const Role created = await<Role>([&](auto reply) { server->createRole(login.token, 1, {"沈云", 1, 0}, reply); });
    enter(created);

    // Two talks come one after the other before the first guide step runs.
    skipTalk();
    skipTalk();
    ASSERT_EQ(stepId(), 10101);
    tapAt({1178, 450});
    skipTalk();
    settle();
    // The opening chapter pays nothing; the walk goes on until the role reaches level 2, as the finery asks.
    for (int section = 0; section < 20 && main().game().role().level < 2; ++section) {
        // One pass goes on from the end of a section and skips the talk of the next. The limit of
        // 20 passes ends the loop for a role that never gains the level, and the assertion below
        // then fails.
        tap(screens.find<StoryView>()->find("node_section/node_end/btn_next"));
        skipTalk();
        settle();
    }
    ASSERT_EQ(main().game().role().level, 2);
    EXPECT_EQ(stepId(), 0) << "the guide waits for the player to leave the story";
    tap(screens.find<StoryView>()->find("node_section/node_end/btn_end"));
    advance(2);
    ASSERT_EQ(stepId(), 10103);
    tapAt({784, 60});
    advance(1.5f);
    tapAt({1294, 701});
    ASSERT_EQ(stepId(), 10105);
    tapAt({667, 600});
    EXPECT_EQ(stepId(), 0);
    // Kept as a plain number, because the main view it is read from is closed before the
    // comparison.
    const int lastSection = main().game().role().lastSection;

    // The client stops, and starts again on the same server.
    screens.closeAll();
    // The main view is still found after closeAll(), so it is closed separately. Views go first,
    // then the session, then the server, because each was built on the next.
    main().close();
    settle();
    session.reset();
    // The old server must be gone before the new one opens the folder. With the assignment alone,
    // startServer() would run while the old server still existed.
    server.reset();
    server = startServer();
    login = await<Login>([&](auto reply) { server->resumeLogin(login.token, reply); });
    // The answer may hold no role, so the assertion checks the inner optional; await has already
    // checked the answer itself.
    const auto role = await<std::optional<Role>>([&](auto reply) { server->enterZone(login.token, 1, reply); });
    ASSERT_TRUE(role);
    enter(*role);
    EXPECT_EQ(stepId(), 0);
    EXPECT_EQ(screens.find<StoryView>(), nullptr);
    EXPECT_EQ(main().game().role().lastSection, lastSection);
    EXPECT_EQ(main().game().role().level, 2);
    EXPECT_TRUE(main().find("node_right_bottom/node_btn_bottom/btn_fashion").visible());
}

}  // namespace
}  // namespace palace
