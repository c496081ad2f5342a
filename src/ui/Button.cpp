/*
 * Draws a button from its state at paint time: setters store values, and `paint` picks the frame
 * and shade and lays the title over them. The title's layout is kept for one width, and a new text
 * or font size drops it. A new color does not, since it is applied while painting.
 */
#include "ui/Button.h"

#include "ui/Canvas.h"
#include "ui/Utf8.h"

namespace palace {
namespace {

constexpr Color pressedShade{205, 195, 190};
constexpr Color disabledShade{215, 215, 215, 150};
constexpr float titleMargin = 14;
constexpr Vec2 pressedTitleShift{0, -1};

}  // namespace

Button::Button(Canvas& canvas, std::string_view normalFrame, std::string_view pressedFrame)
    : Image(canvas, normalFrame) {
    setPressedFrame(pressedFrame).setTouchEnabled(true);
}

Button& Button::setPressedFrame(std::string_view name) {
    pressedFrameName_ = name;
    pressedFrame_.reset();
    // A pressed frame equal to the normal one counts as none, so that `paint` darkens the button
    // instead of showing no change.
    if (!name.empty() && name != frameName()) pressedFrame_ = canvas().frames().frame(name);
    return *this;
}

Button& Button::setTitle(std::string_view title) {
    title_ = title;
    measuredAt_.reset();
    return *this;
}

Button& Button::setTitleSize(float fontSize) {
    titleSize_ = fontSize;
    measuredAt_.reset();
    return *this;
}

Button& Button::setTitleColor(Color color) {
    titleColor_ = color;
    return *this;
}

Button& Button::setSelected(bool selected) {
    selected_ = selected;
    return *this;
}

Button& Button::setEnabled(bool enabled) {
    enabled_ = enabled;
    return *this;
}

void Button::tapped(Vec2 point) {
    if (enabled_) Image::tapped(point);
}

void Button::measureTitle() const {
    // An empty `measuredAt_` equals no width, so a dropped layout is made anew here. A button 200
    // wide leaves its title 200 - 2 * 14 = 172.
    if (measuredAt_ == size().x) return;
    measuredAt_ = size().x;
    titleBlock_ = TextBlock(canvas().platform().font, decodeUtf8(title_),
                            {.fontSize = titleSize_, .align = Align::center, .maxWidth = size().x - 2 * titleMargin});
}

void Button::paint(Painter& painter) const {
    const bool held = enabled_ && pressed();
    const bool down = held || selected_;
    // Disabled outranks the rest: a selected button that is disabled keeps its pressed frame, but
    // in the pale shade.
    const Color shade = !enabled_ ? disabledShade : down && !pressedFrame_ ? pressedShade : Color{};
    painter.frame(down && pressedFrame_ ? *pressedFrame_ : frame(), size(), fit(), shade);
    measureTitle();
    // A held button shifts its title; one that is merely selected does not.
    titleBlock_.paint(painter, (size() - titleBlock_.size()) / 2 + (held ? pressedTitleShift : Vec2{}),
                      titleColor_ * shade);
}

}  // namespace palace
