// A text set in lines: where each character stands, and how large the whole is. Sizes are units of the canvas, so a
// text takes the same room in a view of any size.
#pragma once

#include "ui/Painter.h"

namespace palace {

enum class Align { left, center, right };

/// How much of the room that a line leaves free lies to its left.
constexpr float shareOfSpareWidth(Align align) {
    return align == Align::left ? 0 : align == Align::center ? 0.5f : 1;
}

struct TextStyle {
    float fontSize = 24;        ///< Also the height of a line.
    Align align = Align::left;  ///< Of the lines against the widest.
    float wrapWidth = 0;        ///< 0: lines end only at a line break.
    float lineGap = 0;
    float maxWidth = 0;  ///< A wider text is set smaller until it fits; 0: any width will do.
};

class TextBlock {
public:
    struct Character {
        char32_t code;
        std::size_t index;  ///< Its place in the text.
        Rect box;           ///< From the block's lower-left corner.
    };

    TextBlock() = default;
    TextBlock(Font& font, std::u32string_view text, const TextStyle& style);

    Vec2 size() const { return size_; }

    /// Without the line breaks and the blanks at which lines were wrapped.
    const std::vector<Character>& characters() const { return characters_; }

    /// Draws one character, or all, with the block's lower-left corner at `corner`.
    void paint(Painter& painter, const Character& character, Vec2 corner, Color color) const;
    void paint(Painter& painter, Vec2 corner, Color color) const;

private:
    std::vector<Character> characters_;
    Vec2 size_;
    float fontSize_ = 0;
};

/// How far above the bottom of a line its baseline lies, as a fraction of the font size.
inline constexpr float baselineHeight = 0.15f;

}  // namespace palace
