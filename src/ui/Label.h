// A text in one colour. The label takes the size of its text, so it grows away from its anchor point.
#pragma once

#include <limits>

#include "ui/TextBlock.h"
#include "ui/Widget.h"

namespace palace {

enum class VerticalAlign { top, center };

class Label : public Widget {
public:
    static constexpr std::string_view kind = "label";

    /// Anchored at its centre.
    Label(Canvas& canvas, std::string_view text, float fontSize, Color color = {});

    const std::string& text() const { return text_; }

    /// The text is shown as it stands; only '\n' has a meaning.
    virtual Label& setText(std::string_view text);

    Color color() const { return color_; }
    Label& setColor(Color color);

    /// A dark rim keeps light text readable over a picture.
    Label& setOutline(Color color);

    const TextStyle& style() const { return style_; }
    Label& setFontSize(float size) { return restyle(style_.fontSize, size); }
    Label& setAlign(Align align) { return restyle(style_.align, align); }

    /// Wraps the lines at `width`, with `lineGap` between them.
    Label& setWrapWidth(float width, float lineGap = 0);

    /// Sets a text that would be wider than `width` in smaller letters.
    Label& setMaxWidth(float width) { return restyle(style_.maxWidth, width); }

    /// Where the text stands in a label that was given another size than its text's.
    VerticalAlign verticalAlign() const { return verticalAlign_; }
    Label& setVerticalAlign(VerticalAlign align);

    /// The number of characters; and how many of them are drawn, to write a line out bit by bit. A new text is drawn
    /// whole.
    std::size_t length() const { return length_; }
    Label& reveal(std::size_t count);

protected:
    void paint(Painter& painter) const override;

    virtual Color colorAt(std::size_t /*index*/) const { return color_; }

    const TextBlock& block() const { return block_; }
    Vec2 blockCorner() const;
    bool isRevealed(const TextBlock::Character& character) const { return character.index < revealed_; }

private:
    template <class Value>
    Label& restyle(Value& member, Value value) {
        member = value;
        return measure();
    }
    Label& measure();

    std::string text_;
    TextStyle style_;
    VerticalAlign verticalAlign_ = VerticalAlign::top;
    Color color_;
    std::optional<Color> outline_;
    TextBlock block_;
    std::size_t length_ = 0;
    std::size_t revealed_ = std::numeric_limits<std::size_t>::max();
};

}  // namespace palace
