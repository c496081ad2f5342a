/*
 * Lays a text out once, in the constructor, and afterwards only replays the result. Advances are
 * measured at the style's font size and lines are broken on those; the shrink for maxWidth comes
 * last, so it never changes where lines break. Painting adds a corner to the stored boxes and
 * measures nothing again.
 */
#include "ui/TextBlock.h"

#include "ui/LineBreaks.h"

namespace palace {
namespace {

constexpr float pictureAdvance = 1.25f;

bool isControl(char32_t character) {
    return character < U' ';
}

// A share of the font size. A control character is measured as a blank: painting skips it, but its
// box still takes room.
float advanceOf(Font& font, char32_t character) {
    if (character == inlinePicture) return pictureAdvance;
    return font.advance(isControl(character) ? U' ' : character);
}

}  // namespace

TextBlock::TextBlock(Font& font, std::u32string_view text, const TextStyle& style) {
    std::vector<float> advances;
    for (const char32_t character : text) advances.push_back(advanceOf(font, character) * style.fontSize);
    const auto lines = breakLines(text, advances, style.wrapWidth);
    const float widest = std::ranges::max(lines, {}, &TextLine::width).width;
    // A widest line of 300 with a maxWidth of 240 gives 0.8, so size 24 becomes 19.2. The line gap
    // is not shrunk.
    const float shrink = style.maxWidth > 0 && widest > style.maxWidth ? style.maxWidth / widest : 1;

    fontSize_ = style.fontSize * shrink;
    const float pitch = fontSize_ + style.lineGap;
    size_ = {widest * shrink, pitch * static_cast<float>(lines.size()) - style.lineGap};
    // Two lines of size 20 with a gap of 4 are 44 high: the first stands at 24, the second at 0.
    float y = size_.y - fontSize_;
    for (const TextLine& line : lines) {
        float x = (widest - line.width) * shrink * shareOfSpareWidth(style.align);
        for (std::size_t index = line.begin; index < line.end; ++index) {
            characters_.push_back({text[index], index, {x, y, advances[index] * shrink, fontSize_}});
            x = characters_.back().box.right();
        }
        y -= pitch;
    }
}

void TextBlock::paint(Painter& painter, const Character& character, Vec2 corner, Color color) const {
    if (character.code == inlinePicture || isControl(character.code)) return;
    const Vec2 pen = corner + character.box.corner() + Vec2{0, fontSize_ * baselineHeight};
    painter.character(character.code, fontSize_, pen, color);
}

void TextBlock::paint(Painter& painter, Vec2 corner, Color color) const {
    for (const Character& character : characters_) paint(painter, character, corner, color);
}

}  // namespace palace
