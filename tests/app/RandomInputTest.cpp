// Random taps, drags, wheel turns, keys, texts and resizes over the whole client from start-up on. Nothing may crash,
// and from wherever the player has got to, the back key leads out of every dialog. The run is seeded, so that a
// failure can be repeated; PALACE_RANDOM_EVENTS and PALACE_RANDOM_SEED make it longer or another.

#include <cstdlib>
#include <random>

#include "mainui/MainUIView.h"
#include "support/ScratchFolder.h"
#include "support/ScreenDriver.h"

namespace palace {
namespace {

// The fallback holds only for a variable that is not set. A value that does not begin with a
// number reads as 0, because strtoul gives 0 when it converts nothing.
unsigned setting(const char* name, unsigned otherwise) {
    const char* value = std::getenv(name);
    return value ? static_cast<unsigned>(std::strtoul(value, nullptr, 10)) : otherwise;
}

// Turns a seeded generator into input. Each draw depends on how many came before it, so adding,
// dropping or moving a draw makes an old seed play another run.
class RandomPlayer {
public:
    RandomPlayer(ScreenDriver& driver, unsigned seed) : driver_(driver), random_(seed) {}

    void act() {
        // The labels are weights. Of 20 equal draws, 10 tap, 2 drag, 1 turns the wheel, 2 press a
        // key, 2 type, 1 resizes and the remaining 2 let time pass.
        switch (pick(20)) {
            case 0:
            case 1:
            case 2:
            case 3:
            case 4:
            case 5:
            case 6:
            case 7:
            case 8:
            case 9: driver_.tapAt(point()); break;
            case 10:
            case 11: drag(); break;
            // pick(7) gives 0 to 6, so the wheel turns by -3 to 3, and by 0 at times.
            case 12: driver_.wheel(point(), static_cast<float>(pick(7)) - 3); break;
            case 13:
            case 14: driver_.key(keys[pick(std::size(keys))]); break;
            case 15:
            case 16: driver_.type(texts[pick(std::size(texts))]); break;
            case 17:
                // Sizes run from 320 by 240 up to 2319 by 1439, each side drawn by itself, so that
                // tall and very flat shapes come up too.
                driver_.resize(PixelSize{static_cast<int>(320 + pick(2000)), static_cast<int>(240 + pick(1200))});
                break;
            // Waits between 0 and 119/60 seconds, so that the next input may come early or late in
            // whatever is still moving.
            default: driver_.advance(static_cast<float>(pick(120)) / 60); break;
        }
        driver_.advance(Screens::frameSeconds);
    }

private:
    static constexpr KeyCode keys[] = {KeyCode::back,  KeyCode::enter, KeyCode::tab,   KeyCode::backspace,
                                       KeyCode::erase, KeyCode::left,  KeyCode::right, KeyCode::home,
                                       KeyCode::end,   KeyCode::paste};
    // Texts that are hard on an input field: Chinese, markup, printf patterns, emoji, control
    // characters, a long run of digits and a lone space.
    static constexpr std::string_view texts[] = {
        "a",
        "Lin_Daiyu8",
        "secret-password-42",
        "宫",
        "沈云",
        "{string,ff0000,%s}",
        "%d%s%n",
        "🌸🌸",
        "\t\n\x01",
        "0123456789012345678901234567890123456789012345678901234567890123456789",
        " ",
    };

    // The distribution includes both its ends, hence `bound - 1`: pick(20) gives 0 to 19. The
    // bound must be at least 1, since 0 - 1 would wrap round to the largest size_t.
    std::size_t pick(std::size_t bound) { return std::uniform_int_distribution<std::size_t>(0, bound - 1)(random_); }
    // Whole coordinates from 0 to one below the canvas's size. The braces have x drawn before y,
    // as a braced list is evaluated from left to right.
    Vec2 point() {
        return {static_cast<float>(pick(static_cast<std::size_t>(canvasSize.x))),
                static_cast<float>(pick(static_cast<std::size_t>(canvasSize.y)))};
    }

    void drag() {
        const Vec2 from = point(), to = point();
        driver_.press(from);
        // Moves to a quarter, a half, three quarters and the whole of the way, with a frame after
        // each, so that the drag is seen under way. The last step lands on `to`, where the release
        // follows.
        for (int step = 1; step <= 4; ++step) {
            driver_.moveTo(from + (to - from) * (static_cast<float>(step) / 4));
            driver_.advance(Screens::frameSeconds);
        }
        driver_.release(to);
    }

    ScreenDriver& driver_;
    std::mt19937 random_;
};

/// Presses back until only the scene is left. False if a dialog stays.
bool leaveEveryDialog(Screens& screens, ScreenDriver& driver) {
    // The bound turns a dialog that ignores the key into a false result instead of an endless
    // loop. The kind is looked at before each press, so that back is not pressed on a bare scene,
    // and once more after the loop, to count what the twelfth press did.
    for (int press = 0; press < 12; ++press) {
        const Window* top = screens.top();
        if (!top || top->kind() == WindowKind::scene) return true;
        driver.key(KeyCode::back);
        driver.advance(1);
    }
    const Window* top = screens.top();
    return !top || top->kind() == WindowKind::scene;
}

/// A client on a folder of its own.
struct TestClient {
    explicit TestClient(Language language)
        : client(testPlatform(log), {.language = language,
                                     .home = folder.path() / "device",
                                     .server = folder.path() / "server",
                                     .passwordCost = PasswordCost::least()}),
          driver(client.screens()) {
        client.start();
        driver.settle();
    }

    /// Takes a new account straight to a new role on the main screen, where random taps alone would be slow to come.
    void enterTheGame() {
        std::optional<Login> login;
        // The answer arrives through a callback that writes to a local variable, so it has to come
        // before this function returns. Settling brings it about, and a refusal leaves `login`
        // empty for the assertion to catch.
        client.server().registerAccount("random_player", "a-long-password", [&](const Answer<Login>& answer) {
            if (answer) login = *answer;
        });
        driver.settle();
        ASSERT_TRUE(login);
        client.loggedIn(*login);
        driver.settle();
        ASSERT_TRUE(client.zone());
        std::optional<Role> role;
        client.server().createRole(login->token, client.zone()->number, NewRole{"沈云", 1, 0},
                                   [&](const Answer<Role>& answer) {
                                       if (answer) role = *answer;
                                   });
        driver.settle();
        ASSERT_TRUE(role);
        client.enterGameWith(*role);
        driver.settle();
        ASSERT_NE(client.screens().find<MainUIView>(), nullptr);
    }

    // The order of these members matters. The client is built from the folder's path and the log,
    // and the driver from the client's screens. Destruction runs the other way, so the folder and
    // the log outlive the client that uses them.
    ScratchFolder folder;
    std::vector<std::string> log;
    Client client;
    ScreenDriver driver;
};

void playAtRandom(TestClient& test, unsigned events, unsigned seed) {
    RandomPlayer player(test.driver, seed);
    for (unsigned event = 1; event <= events; ++event) {
        player.act();
        // With the default of 2000 events a play has 500, so the way out is tried after event 250
        // and after event 500. Play then goes on from the bare scene.
        if (event % 250 == 0) {
            ASSERT_TRUE(leaveEveryDialog(test.client.screens(), test.driver))
                << "after event " << event << ", " << test.client.screens().top()->name() << " stays";
        }
    }
    test.driver.settle();
}

TEST(RandomInput, NothingCrashesAndEveryDialogCanBeLeft) {
    const unsigned events = setting("PALACE_RANDOM_EVENTS", 2000);
    const unsigned seed = setting("PALACE_RANDOM_SEED", 20261229);
    SCOPED_TRACE(concat("PALACE_RANDOM_SEED=", seed));
    // Each language is played twice, from start-up and from the main screen, with a quarter of the
    // events each time. The inner block ends the first client before the second is made, and the
    // second seed is one higher, so that the two plays draw different input.
    for (const Language language : allLanguages) {
        SCOPED_TRACE(languageCode(language));
        {
            TestClient fromStartUp(language);
            playAtRandom(fromStartUp, events / 4, seed);
        }
        TestClient inTheGame(language);
        inTheGame.enterTheGame();
        playAtRandom(inTheGame, events / 4, seed + 1);
    }
}

}  // namespace
}  // namespace palace
