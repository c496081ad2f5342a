/*
 * Lays a text out once and paints it from the finished block. Changes to text or style go through
 * `measure`, which also resizes the label, while colours, vertical alignment and the revealed
 * count take effect only in painting.
 */
#include "ui/Label.h"

#include "ui/Canvas.h"
#include "ui/Utf8.h"

namespace palace {
namespace {

constexpr std::array<Vec2, 4> outlineShifts{{{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}};

}  // namespace

Label::Label(Canvas& canvas, std::string_view text, float fontSize, Color color)
    : Widget(canvas), text_(text), style_{.fontSize = fontSize}, color_(color) {
    measure().setAnchor(centerAnchor);
}

Label& Label::setText(std::string_view text) {
    // Comes before the comparison, so that setting the same text again also shows it whole.
    reveal(std::numeric_limits<std::size_t>::max());
    if (text == text_) return *this;
    text_ = text;
    return measure();
}

Label& Label::setColor(Color color) {
    color_ = color;
    return *this;
}

Label& Label::setOutline(Color color) {
    outline_ = color;
    return *this;
}

Label& Label::setWrapWidth(float width, float lineGap) {
    // Stored first, because `restyle` measures at once.
    style_.lineGap = lineGap;
    return restyle(style_.wrapWidth, width);
}

Label& Label::setVerticalAlign(VerticalAlign align) {
    verticalAlign_ = align;
    return *this;
}

Label& Label::reveal(std::size_t count) {
    revealed_ = count;
    return *this;
}

Label& Label::measure() {
    const std::u32string characters = decodeUtf8(text_);
    // Counts decoded characters, not bytes, to match the indices that `reveal` is compared with.
    length_ = characters.size();
    block_ = TextBlock(canvas().platform().font, characters, style_);
    setSize(block_.size());
    return *this;
}

Vec2 Label::blockCorner() const {
    // As y runs upward, the whole spare height puts the block at the top: a block 40 high in a
    // label of 100 starts at 60, or at 30 when centred.
    return (size() - block_.size()) *
           Vec2{shareOfSpareWidth(style_.align), verticalAlign_ == VerticalAlign::top ? 1 : 0.5f};
}

void Label::paint(Painter& painter) const {
    const Vec2 corner = blockCorner();
    // The whole rim is drawn before the first letter's face, or one letter's rim would cover its
    // neighbour.
    if (outline_) {
        for (const Vec2 shift : outlineShifts)
            for (const auto& character : block_.characters())
                if (isRevealed(character)) block_.paint(painter, character, corner + shift, *outline_);
    }
    for (const auto& character : block_.characters())
        if (isRevealed(character)) block_.paint(painter, character, corner, colorAt(character.index));
}

}  // namespace palace
