/*
 * Drives the game's screens from tests without a visible window. Taps, keys and wheel turns are
 * given in canvas coordinates or by widget, mapped to the view and handed to Screens as input
 * events. Taps and keys then let the screens come to rest, while advance and advanceUntil step the
 * frames by hand. Results are read back as widget texts, heard events or pixels of a captured
 * picture.
 */
#include "support/ScreenDriver.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <thread>

namespace palace {
namespace {

// Goes through the tree parent first and leaves out a hidden widget with all its children, so a
// visible label inside a hidden panel is not reported.
void collectTexts(const Widget& widget, std::vector<std::string>& texts) {
    if (!widget.visible()) return;
    if (const auto* label = dynamic_cast<const Label*>(&widget)) texts.push_back(label->text());
    if (const auto* input = dynamic_cast<const TextInput*>(&widget)) texts.push_back(input->shownText());
    if (const auto* button = dynamic_cast<const Button*>(&widget); button && !button->title().empty())
        texts.push_back(button->title());
    for (const auto& child : widget.children()) collectTexts(*child, texts);
}

}  // namespace

SdlPlatform& testDevice() {
    // Has to be set before SDL opens its audio, so that tests run on machines without a sound
    // device.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const Locations locations = Locations::ofThisBuild();
    // Never destroyed: the graphics driver may be gone by the time that statics are.
    static auto* device = new SdlPlatform(canvasPixels, SdlDisplay::Mode::offscreen, locations.font, locations.sounds(),
                                          [](std::string_view line) { std::cerr << line << '\n'; });
    return *device;
}

Platform testPlatform(std::vector<std::string>& log) {
    Platform platform = testDevice().interfaces();
    // The log is held by reference, so the vector must outlive the platform and whatever copies
    // its log function.
    platform.log = [&log](std::string_view line) { log.emplace_back(line); };
    return platform;
}

TestScreens::TestScreens(Language language, ContentFolder content)
    : screens(testPlatform(log), std::move(content), Locations::ofThisBuild().packedArt, language) {}

// The listener captures this, so the driver must stay at its address for as long as the
// subscription lives.
ScreenDriver::ScreenDriver(Screens& screens)
    : screens_(screens),
      subscription_(screens.listen([this](std::string_view event) { events_.emplace_back(event); })) {}

const Window& ScreenDriver::windowWith(std::string_view path) const {
    const auto windows = screens_.windows();
    // Searched from the end of the list, so the later window wins when two of them have the path.
    for (auto window = windows.rbegin(); window != windows.rend(); ++window)
        if ((*window)->root().descend(path)) return **window;
    throw WidgetNotFound(concat("no open window has ", path));
}

void ScreenDriver::pointer(PointerEvent::Phase phase, Vec2 point) {
    screens_.handle(PointerEvent{phase, screens_.canvas().toView()(point)});
}

void ScreenDriver::tap(const Widget& widget) {
    EXPECT_TRUE(widget.shown()) << widget.address() << " is hidden";
    tapAt(widget.boundsOnCanvas().center());
}

void ScreenDriver::tapAt(Vec2 point) {
    press(point);
    release(point);
    settle();
}

// Does not settle, unlike a tap or a key, so a test that wants the screens at rest has to wait for
// that itself.
void ScreenDriver::wheel(Vec2 point, float notches) {
    screens_.handle(WheelEvent{screens_.canvas().toView()(point), notches});
}

void ScreenDriver::key(KeyCode key) {
    screens_.handle(KeyEvent{key});
    settle();
}

void ScreenDriver::fill(std::string_view markerPath, std::string_view text) {
    const auto& input = find<TextInput>(concat(markerPath, "/input"));
    tap(input);
    // Must stop here if the focus is missing: the backspaces below would go elsewhere, the text
    // would never become empty and the loop would not end.
    ASSERT_TRUE(input.focused()) << input.address() << " is covered";
    // Backspace removes what is before the cursor, so the cursor first goes to the end.
    screens_.handle(KeyEvent{KeyCode::end});
    while (!input.text().empty()) screens_.handle(KeyEvent{KeyCode::backspace});
    type(text);
}

void ScreenDriver::advance(float seconds) {
    // Rounds to the nearest whole frame, so a quotient of 29.9999 still gives 30 frames and not
    // 29.
    for (long frames = std::lround(seconds / Screens::frameSeconds); frames > 0; --frames)
        screens_.update(Screens::frameSeconds);
}

bool ScreenDriver::advanceUntil(const std::function<bool()>& done) {
    // Measured in real time, not in frames, because the condition may depend on work in other
    // threads; the short sleep gives them time to run.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        screens_.update(Screens::frameSeconds);
    }
    return true;
}

void ScreenDriver::settle() {
    EXPECT_TRUE(screens_.settle()) << "the screens do not come to rest";
}

std::vector<std::string> ScreenDriver::texts() const {
    std::vector<std::string> texts;
    collectTexts(screens_.canvas().root(), texts);
    return texts;
}

bool ScreenDriver::shows(std::string_view text) const {
    return std::ranges::any_of(texts(), [&](const std::string& shown) { return shown.find(text) != shown.npos; });
}

Color ScreenDriver::pixelAt(Vec2 point) {
    const Bitmap picture = screens_.canvas().capture();
    const Vec2 pixel = screens_.canvas().toView()(point);
    // Canvas points count y from the bottom, the picture its rows from the top: in a picture 100
    // high, y 0 is row 99.
    return picture.at(static_cast<int>(pixel.x), picture.size.height - 1 - static_cast<int>(pixel.y));
}

void PrintTo(Vec2 point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.width << " x " << rect.height << " at (" << rect.x << ", " << rect.y << ')';
}

// The unary plus turns a channel into an int, as a byte would otherwise print as a character.
void PrintTo(Color color, std::ostream* out) {
    *out << "rgba(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ')';
}

}  // namespace palace
