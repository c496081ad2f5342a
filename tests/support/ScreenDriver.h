// Drives real screens as a player would, by taps and keys, with a clock that is turned by hand. They are drawn by the
// real renderer, offscreen.
#pragma once

#include <functional>

#include "app/Client.h"
#include "platform/sdl/SdlPlatform.h"
#include "support/Content.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/TextInput.h"

namespace palace {

/// The one device of a test process.
SdlPlatform& testDevice();

/// Its interfaces, with every logged line added to `log`.
Platform testPlatform(std::vector<std::string>& log);

/// A path names a widget from the root of the uppermost window that has it: "node_end/btn_next".
class ScreenDriver {
public:
    explicit ScreenDriver(Screens& screens);

    template <class Kind = Widget>
    Kind& find(std::string_view path) const {
        return windowWith(path).find<Kind>(path);
    }

    /// Presses and releases on the middle of a widget, or at a point of the canvas, and lets the screens settle. The
    /// tap goes to whatever lies on top there. A hidden widget fails the test.
    void tap(std::string_view path) { tap(find(path)); }
    void tap(const Widget& widget);
    void tapAt(Vec2 point);

    /// Single events, after which no time passes.
    void press(Vec2 point) { pointer(PointerEvent::Phase::down, point); }
    void moveTo(Vec2 point) { pointer(PointerEvent::Phase::move, point); }
    void release(Vec2 point) { pointer(PointerEvent::Phase::up, point); }
    void wheel(Vec2 point, float notches);
    void resize(PixelSize view) { screens_.handle(ViewEvent{view}); }
    void type(std::string_view text) { screens_.handle(TextEvent{std::string(text)}); }

    /// Presses a key and lets the screens settle.
    void key(KeyCode key);

    /// Taps the input over a marker image, erases what it holds, and types.
    void fill(std::string_view markerPath, std::string_view text);

    /// Runs that long in frames of a sixtieth of a second.
    void advance(float seconds);

    /// Runs until nothing moves and no background work is pending. Timers and loops are not waited for.
    void settle();

    /// Runs frame by frame until `done` holds, leaving work on other threads a moment between frames, for up to a
    /// minute of the machine's own time, however slow it is. False if `done` never held.
    bool advanceUntil(const std::function<bool()>& done);

    Vec2 centerOf(std::string_view path) const { return find(path).boundsOnCanvas().center(); }

    /// The texts of all labels, titles and inputs that are shown, in drawing order; and whether one of them holds
    /// `text`.
    std::vector<std::string> texts() const;
    bool shows(std::string_view text) const;

    /// The guide events raised since the driver was made.
    const std::vector<std::string>& events() const { return events_; }

    std::size_t drawCalls() { return screens_.canvas().paint().calls.size(); }

    /// What the renderer draws at a point of the canvas.
    Color pixelAt(Vec2 point);

private:
    const Window& windowWith(std::string_view path) const;
    void pointer(PointerEvent::Phase phase, Vec2 point);

    Screens& screens_;
    std::vector<std::string> events_;
    Subscription subscription_;
};

/// The screens of a `ScreenTest`, which must be there before their driver.
struct TestScreens {
    explicit TestScreens(Language language, ContentFolder content = shippedContent());

    std::vector<std::string> log;  ///< Missing frames, missing glyphs, broken shaders.
    Screens screens;
};

/// A fixture with empty screens on the shipped content. To drive the whole client, give a `ScreenDriver` its screens.
class ScreenTest : public testing::Test, protected TestScreens, protected ScreenDriver {
protected:
    explicit ScreenTest(Language language = Language::English) : TestScreens(language), ScreenDriver(screens) {}
};

void PrintTo(Vec2 point, std::ostream* out);
void PrintTo(const Rect& rect, std::ostream* out);
void PrintTo(Color color, std::ostream* out);

}  // namespace palace
