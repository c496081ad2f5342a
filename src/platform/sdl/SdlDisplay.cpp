/*
 * Owns the window and its OpenGL ES context, and translates SDL's events into the game's input
 * events. SDL reports positions in window points from the top left, while the game uses pixels
 * from the bottom left; `toPixels` converts one way and `startTyping` the other. `nextEvent` takes
 * events from SDL's queue and passes on those that `translate` understands.
 */
#include "platform/sdl/SdlDisplay.h"

#include <SDL.h>

#include <stdexcept>

namespace palace {
namespace {

// A window opened at 1280 by 720 can shrink to 426 by 240.
constexpr int smallestWindowDivisor = 3;

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

SDL_Window* openWindow(PixelSize size) {
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window =
        SDL_CreateWindow("Palace", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) fail("cannot open a window");
    SDL_SetWindowMinimumSize(window, size.width / smallestWindowDivisor, size.height / smallestWindowDivisor);
    return window;
}

// Gives nothing for keys without a meaning here. Back and enter ignore repeats, so holding them
// acts once, while erasing and moving the cursor go on as long as the key is held.
std::optional<KeyCode> keyOf(const SDL_KeyboardEvent& event) {
    const bool command = event.keysym.mod & (KMOD_CTRL | KMOD_GUI);
    switch (event.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return event.repeat ? std::nullopt : std::optional(KeyCode::back);
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return event.repeat ? std::nullopt : std::optional(KeyCode::enter);
        case SDLK_TAB: return KeyCode::tab;
        case SDLK_BACKSPACE: return KeyCode::backspace;
        case SDLK_DELETE: return KeyCode::erase;
        case SDLK_LEFT: return KeyCode::left;
        case SDLK_RIGHT: return KeyCode::right;
        case SDLK_HOME: return KeyCode::home;
        case SDLK_END: return KeyCode::end;
        case SDLK_PASTE: return KeyCode::paste;
        // Without Ctrl or the GUI key, a `v` is ordinary typing and arrives as a text event.
        case SDLK_v: return command ? std::optional(KeyCode::paste) : std::nullopt;
        case SDLK_INSERT: return event.keysym.mod & KMOD_SHIFT ? std::optional(KeyCode::paste) : std::nullopt;
        default: return std::nullopt;
    }
}

}  // namespace

// The video driver is chosen during initialisation, so its hint has to come first. The override
// priority makes it win over a driver named in the environment.
SdlDisplay::VideoSystem::VideoSystem(Mode mode) {
    if (mode == Mode::offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");  // The first finger arrives as the mouse.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("cannot start the video system");
}

// This shuts down all of SDL, audio included, so the display must outlive whatever else uses SDL.
SdlDisplay::VideoSystem::~VideoSystem() {
    SDL_Quit();
}

// The window needs the running video system and the context needs the window. If a later step
// throws, the members already built are released.
SdlDisplay::SdlDisplay(PixelSize size, Mode mode)
    : video_(mode),
      window_(openWindow(size), SDL_DestroyWindow),
      context_(SDL_GL_CreateContext(window_.get()), SDL_GL_DeleteContext) {
    if (!context_) fail("cannot create an OpenGL ES 2 context");
    // Each swap waits for the screen's refresh, where the driver allows it.
    SDL_GL_SetSwapInterval(1);
    // SDL may begin with text input on; switching it off keeps text events to the time after
    // `startTyping`.
    SDL_StopTextInput();
}

bool SdlDisplay::visible() const {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver != "offscreen" && driver != "dummy";
}

// Counts pixels, which on a dense screen outnumber the points of the window's size.
PixelSize SdlDisplay::size() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(window_.get(), &size.width, &size.height);
    return size;
}

// Skips events that mean nothing to the game, so an empty result says that the queue is empty, not
// that one event was ignored.
std::optional<InputEvent> SdlDisplay::nextEvent() {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        if (auto translated = translate(event)) return translated;
    return std::nullopt;
}

std::optional<InputEvent> SdlDisplay::translate(const SDL_Event& event) const {
    using Phase = PointerEvent::Phase;
    switch (event.type) {
        case SDL_QUIT: return QuitEvent{};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            return PointerEvent{event.button.state == SDL_PRESSED ? Phase::down : Phase::up,
                                toPixels(event.button.x, event.button.y)};
        case SDL_MOUSEMOTION:
            // Moves count only while the left button is held, so a hovering mouse sends none.
            if (!(event.motion.state & SDL_BUTTON_LMASK)) break;
            return PointerEvent{Phase::move, toPixels(event.motion.x, event.motion.y)};
        case SDL_MOUSEWHEEL: return WheelEvent{toPixels(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY};
        case SDL_KEYDOWN:
            if (const auto key = keyOf(event.key)) return KeyEvent{*key};
            break;
        case SDL_TEXTINPUT: return TextEvent{event.text.text};
        case SDL_TEXTEDITING: return CompositionEvent{event.edit.text};
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_EXPOSED)
                return ViewEvent{size()};
            // The button may be released where this window never hears of it, so a press in
            // progress is cancelled. The position carries no meaning here.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) return PointerEvent{Phase::cancel, {}};
            break;
        default: break;
    }
    return std::nullopt;
}

// A window 800 points wide with 1600 pixels gives 2. The lower bound of 1 avoids dividing by zero.
float SdlDisplay::pixelsPerPoint() const {
    int width = 0;
    SDL_GetWindowSize(window_.get(), &width, nullptr);
    return static_cast<float>(size().width) / static_cast<float>(std::max(width, 1));
}

// The half aims at the middle of the point. With 2 pixels a point and a height of 1200, (10, 20)
// becomes (21, 41) from the top and so (21, 1159) in the game.
Vec2 SdlDisplay::toPixels(int x, int y) const {
    const Vec2 fromTop = Vec2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f} * pixelsPerPoint();
    return {fromTop.x, static_cast<float>(size().height) - fromTop.y};
}

void SdlDisplay::swap() {
    SDL_GL_SwapWindow(window_.get());
}

// SDL wants the field in points from the top. At 2 pixels a point and a height of 1200, a field
// whose upper edge is at 300 starts at (1200 - 300) / 2 = 450. The area is set first, so that the
// input method knows it when it opens.
void SdlDisplay::startTyping(Rect field) {
    const auto points = [density = pixelsPerPoint()](float pixels) { return static_cast<int>(pixels / density); };
    const SDL_Rect area{points(field.x), points(static_cast<float>(size().height) - field.top()), points(field.width),
                        points(field.height)};
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
}

void SdlDisplay::stopTyping() {
    SDL_StopTextInput();
}

std::string SdlDisplay::clipboard() {
    // SDL hands over a string that must be released with `SDL_free`.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

bool SdlDisplay::setClipboard(std::string_view text) {
    // The copy supplies the closing zero that a `string_view` may lack.
    return SDL_SetClipboardText(std::string(text).c_str()) == 0;
}

}  // namespace palace
