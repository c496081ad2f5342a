// A label for marked text: coloured runs, line breaks and animated emoticons. It wraps, aligns and is written out bit
// by bit as any label is.
#pragma once

#include "common/forms/RichTextMarkup.h"
#include "ui/Label.h"

namespace palace {

class RichLabel : public Label {
public:
    /// `color` is that of the text outside the marks.
    RichLabel(Canvas& canvas, std::string_view markup, float fontSize, Color color = {});

    /// The values fill the placeholders, and are shown as they stand whatever they look like.
    RichLabel& setMarkup(RichTextMarkup markup, const std::vector<std::string>& values = {}) {
        return setRuns(markup.runs(values));
    }
    RichLabel& setRuns(const TextRuns& runs);

    /// Shows a text without reading any marks in it.
    Label& setText(std::string_view text) override { return setRuns({{.text = std::string(text)}}); }

protected:
    void paint(Painter& painter) const override;
    Color colorAt(std::size_t index) const override { return colors_[index].value_or(color()); }

private:
    struct Emoticon {
        std::size_t index;  ///< Its place in the text.
        std::array<Frame, 2> poses;
    };

    std::vector<std::optional<Color>> colors_;  ///< One for each character.
    std::vector<Emoticon> emoticons_;
};

}  // namespace palace
