// What the player does, as plain values: a display reports them, and a test can make them up.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "platform/Geometry.h"

namespace palace {

/// A finger or the mouse's first button. Positions are pixels from the lower-left corner of the view.
struct PointerEvent {
    enum class Phase { down, move, up, cancel };

    Phase phase;
    Vec2 position;
};

struct WheelEvent {
    Vec2 position;
    float notches;  ///< Positive towards the top of what is scrolled.
};

/// `back` is Escape and the phone's back key.
enum class KeyCode { back, enter, tab, backspace, erase, left, right, home, end, paste };

struct KeyEvent {
    KeyCode key;
};

/// Typed text, in UTF-8.
struct TextEvent {
    std::string text;
};

/// What an input method shows while a word is being composed; empty when the composition ends.
struct CompositionEvent {
    std::string text;
};

/// The view has a new size, or must be drawn again at its old one.
struct ViewEvent {
    PixelSize size;
};

struct QuitEvent {};

using InputEvent = std::variant<PointerEvent, WheelEvent, KeyEvent, TextEvent, CompositionEvent, ViewEvent, QuitEvent>;

/// What a text input needs besides its events.
class Keyboard {
public:
    virtual ~Keyboard() = default;

    /// Brings up the input method or the phone's keyboard beside `field`, given in pixels of the view.
    virtual void startTyping(Rect field) = 0;
    virtual void stopTyping() = 0;

    virtual std::string clipboard() = 0;
    virtual bool setClipboard(std::string_view text) = 0;
};

}  // namespace palace
