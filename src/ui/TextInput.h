// A single line of text that the player types: with a caret, paste, an input method's composition, and masking.
#pragma once

#include "platform/Input.h"
#include "ui/TextBlock.h"
#include "ui/Widget.h"

namespace palace {

struct InputStyle {
    std::string placeholder = {};  ///< Shown faintly while the input is empty.
    bool masked = false;
    std::size_t maxLength = 64;  ///< In characters.
    float fontSize = 22;
    Color color{65, 63, 63};
    float rightInset = 0;  ///< How much of the marker's right end is left to a control that lies there.
};

class TextInput : public Widget {
public:
    static constexpr std::string_view kind = "text input";

    /// Makes an input with the place and size of a layout's marker image, as the marker's child "input".
    static TextInput& over(Widget& marker, InputStyle style = {});

    TextInput(Canvas& canvas, Vec2 size, InputStyle style);

    std::string text() const;

    /// Puts the caret at the end. Like typing, it drops control characters and what exceeds the length.
    void setText(std::string_view text);

    bool masked() const { return style_.masked; }
    void setMasked(bool masked);

    /// What is drawn: the text with the composition at the caret, or a dot for each of their characters.
    std::string shownText() const;

    bool focused() const;
    void focus();

    /// Called when the player has changed the text.
    void onChange(Callback handler) { onChange_ = std::move(handler); }

    /// Called on Enter.
    void onSubmit(Callback handler) { onSubmit_ = std::move(handler); }

    // What the canvas passes on while the input has the focus
    void type(std::string_view text);
    void compose(std::string_view text);
    void press(KeyCode key);
    bool composing() const { return !composition_.empty(); }

protected:
    void paint(Painter& painter) const override;
    void tapped(Vec2 point) override;

private:
    void insert(std::string_view text);
    void eraseAt(std::size_t index);
    void moveCaret(std::size_t index);
    void edited();
    void measure();
    float offsetOf(std::size_t index) const;

    InputStyle style_;
    std::u32string text_;
    std::u32string composition_;
    std::size_t caret_ = 0;
    TextBlock block_;
    TextBlock placeholder_;
    float scrolled_ = 0;  ///< How far a long text is moved to the left to keep the caret in sight.
    double blinkStart_ = 0;
    Callback onChange_;
    Callback onSubmit_;
};

}  // namespace palace
