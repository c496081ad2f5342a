/*
 * Edits a decoded string and keeps its drawn form in step. Typing, paste and setText go through
 * insert, which filters and limits; a caret move ends in measure, which lays out the shown text,
 * scrolls it to the caret and restarts the blink. Painting and tapping read that layout, so a
 * change to the text, composition or mask must be followed by measure. Positions count characters,
 * not bytes.
 */
#include "ui/TextInput.h"

#include "ui/Canvas.h"
#include "ui/Utf8.h"

namespace palace {
namespace {

constexpr char32_t maskDot = U'•';
constexpr float padding = 12;
constexpr float caretWidth = 2;
constexpr double blinkSeconds = 1;
constexpr Color faint{.a = 110};

// Leaves out U+0000 to U+001F and U+007F to U+009F, so a pasted line break cannot split the single
// line.
bool isTypable(char32_t character) {
    return character >= U' ' && (character < U'\x7F' || character > U'\x9F');
}

}  // namespace

TextInput& TextInput::over(Widget& marker, InputStyle style) {
    auto& input = marker.add<TextInput>(marker.size() - Vec2{style.rightInset, 0}, std::move(style));
    input.setName("input");
    return input;
}

TextInput::TextInput(Canvas& canvas, Vec2 size, InputStyle style) : Widget(canvas), style_(std::move(style)) {
    setSize(size).setTouchEnabled(true);
    placeholder_ = TextBlock(canvas.platform().font, decodeUtf8(style_.placeholder),
                             {.fontSize = style_.fontSize, .maxWidth = size.x - 2 * padding});
    measure();
}

std::string TextInput::text() const {
    return encodeUtf8(text_);
}

// Does not go through edited(), so the onChange handler is not called for text set by the program.
void TextInput::setText(std::string_view text) {
    text_.clear();
    caret_ = 0;
    insert(text);
}

void TextInput::setMasked(bool masked) {
    style_.masked = masked;
    measure();
}

std::string TextInput::shownText() const {
    std::u32string shown = std::u32string(text_).insert(caret_, composition_);
    if (style_.masked) std::ranges::fill(shown, maskDot);
    return encodeUtf8(shown);
}

bool TextInput::focused() const {
    return canvas().focus() == this;
}

void TextInput::focus() {
    canvas().setFocus(this);
    measure();
}

void TextInput::type(std::string_view text) {
    insert(text);
    edited();
}

void TextInput::compose(std::string_view text) {
    composition_ = decodeUtf8(text);
    measure();
}

void TextInput::press(KeyCode key) {
    if (composing()) return;  // The keys belong to the input method.
    switch (key) {
        // Stops at 0 here because the index is unsigned and would wrap. moveCaret clamps the upper
        // end, so the right key may pass caret_ + 1.
        case KeyCode::left: return moveCaret(caret_ > 0 ? caret_ - 1 : 0);
        case KeyCode::right: return moveCaret(caret_ + 1);
        case KeyCode::home: return moveCaret(0);
        case KeyCode::end: return moveCaret(text_.size());
        case KeyCode::backspace: return caret_ > 0 ? eraseAt(caret_ - 1) : void();
        case KeyCode::erase: return eraseAt(caret_);
        case KeyCode::paste: return type(canvas().platform().keyboard.clipboard());
        case KeyCode::enter:
            if (const Callback handler = onSubmit_) handler();
            return;
        case KeyCode::back:
        case KeyCode::tab: return;
    }
}

void TextInput::insert(std::string_view text) {
    std::u32string added = decodeUtf8(text);
    std::erase_if(added, std::not_fn(isTypable));
    // The subtraction cannot wrap, as text_ grows only here and so never exceeds maxLength. With a
    // limit of 64 and 60 characters present, a paste of 10 keeps its first 4.
    added.resize(std::min(added.size(), style_.maxLength - text_.size()));
    text_.insert(caret_, added);
    // Committed text takes the place of what the input method was composing.
    composition_.clear();
    moveCaret(caret_ + added.size());
}

void TextInput::eraseAt(std::size_t index) {
    if (index >= text_.size()) return;
    text_.erase(index, 1);
    moveCaret(index);
    edited();
}

void TextInput::moveCaret(std::size_t index) {
    caret_ = std::min(index, text_.size());
    measure();
}

void TextInput::edited() {
    if (const Callback handler = onChange_) handler();
}

void TextInput::measure() {
    block_ = TextBlock(canvas().platform().font, decodeUtf8(shownText()), {.fontSize = style_.fontSize});
    const float room = std::max(size().x - 2 * padding, 0.0f);
    const float caret = offsetOf(caret_ + composition_.size());
    // The inner clamp moves the text just enough to show the caret; the outer one leaves no
    // needless gap at either end. A width of 200 has room for 176, so a caret at the end of a text
    // 240 long scrolls it from 0 to 64.
    scrolled_ = std::clamp(std::clamp(scrolled_, caret - room, caret), 0.0f, std::max(block_.size().x - room, 0.0f));
    blinkStart_ = canvas().time();
}

float TextInput::offsetOf(std::size_t index) const {
    return index < block_.characters().size() ? block_.characters()[index].box.x : block_.size().x;
}

void TextInput::tapped(Vec2 point) {
    // Taken before focus(), whose measure may change scrolled_.
    const float offset = point.x - padding + scrolled_;
    focus();
    if (composing()) return;
    // Counts the characters whose centre lies left of the tap, so the caret lands at the nearer
    // edge of the one tapped.
    moveCaret(
        std::ranges::count_if(block_.characters(), [&](const auto& shown) { return shown.box.center().x < offset; }));
    Widget::tapped(point);
}

void TextInput::paint(Painter& painter) const {
    const Rect outerClip = painter.state.clip;
    if (block_.size().x > size().x - 2 * padding)  // A clip costs a draw call, so only a long text gets one.
        painter.clipTo({padding - caretWidth, 0, size().x - 2 * (padding - caretWidth), size().y});

    const Vec2 corner{padding - scrolled_, (size().y - style_.fontSize) / 2};
    if (block_.characters().empty())
        placeholder_.paint(painter, {padding, (size().y - placeholder_.size().y) / 2}, style_.color * faint);
    block_.paint(painter, corner, style_.color);

    const float compositionStart = corner.x + offsetOf(caret_);
    const float caret = corner.x + offsetOf(caret_ + composition_.size());
    painter.fill({compositionStart, corner.y - caretWidth, caret - compositionStart, 1}, style_.color);
    // measure resets blinkStart_, so the caret shows for the first half second after a change or
    // move.
    if (focused() && std::fmod(canvas().time() - blinkStart_, blinkSeconds) < blinkSeconds / 2)
        painter.fill({caret - caretWidth / 2, corner.y - 1, caretWidth, style_.fontSize + 2}, style_.color);
    painter.state.clip = outerClip;
}

}  // namespace palace
