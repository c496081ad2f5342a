/*
 * Writes a composition as SVG text: its layers as references to shared drawings, then its words as
 * glyph outlines. The words are fitted to their room, placed character by character and defined
 * under the id "words", which draws nothing by itself; the style is a drawing that has to refer to
 * it. References resolve once Drawing has added the shared drawings. Ids and references must keep
 * their double quotes, since requireIds looks for that form.
 */
#include "Lettering.h"

#include <sstream>

#include "ui/LineBreaks.h"
#include "ui/Utf8.h"

namespace palace {
namespace {

constexpr float rimMargin = 2;
constexpr float lineGapShare = 0.12f;
constexpr float smallestFont = 5;
constexpr float shrinkStep = 0.97f;
constexpr std::u32string_view sitsLowInItsSquare = U"，。、";

/// The words at the largest size at which they fit the room without a word being cut in two.
TextBlock setToFit(Font& font, std::u32string_view text, const Composition& composition, Vec2 room) {
    constexpr float endless = 1e6f;
    // Measured at font size 1, so that the width at another size is a product. Words with an
    // ideograph are left out, as they may break between characters.
    float widestWord = 0;
    for (const std::string_view word : split(composition.text, ' '))
        if (const auto letters = decodeUtf8(word); std::ranges::none_of(letters, isIdeographic))
            widestWord = std::max(widestWord, TextBlock(font, letters, {.fontSize = 1, .wrapWidth = endless}).size().x);

    for (float size = composition.fontSize;; size *= shrinkStep) {
        TextBlock block(font, text, {size, composition.align, room.x, size * lineGapShare});
        // A word 4.2 wide at size 1 fails in a room of 100 at size 24, with 100.8, and passes one
        // step later at 23.28, with 97.8. The height may run over by 4 units.
        const bool fits = block.size().y <= room.y + 2 * rimMargin && widestWord * size <= room.x;
        // Below the smallest size the block is returned even if it does not fit, which ends the
        // loop.
        if (fits || size < smallestFont) return block;
    }
}

std::string wordsPath(const Composition& composition, FreeTypeFont& font) {
    const std::u32string text = decodeUtf8(composition.text);
    const Rect box =
        composition.box.value_or(Rect::at({rimMargin, rimMargin}, composition.size - Vec2{rimMargin, rimMargin} * 2));
    // In vertical text a line runs down the box, so the box's height is the room along the line.
    const Vec2 room = composition.vertical ? Vec2{box.height, box.width} : box.size();
    const TextBlock block = setToFit(font, text, composition, room);
    // Vertical text with an ideograph is set in columns of upright characters. Without one, the
    // whole block is turned by the rotate(90) below.
    const bool columns = composition.vertical && std::ranges::any_of(text, isIdeographic);

    // Places are first worked out from the box's centre, along and across the lines, with y downward.
    const Vec2 blockCorner{(room.x - block.size().x) * shareOfSpareWidth(composition.align) - room.x / 2,
                           block.size().y / 2};
    std::string path;
    for (const auto& [code, index, place] : block.characters()) {
        if (!font.has(code)) reject("the font lacks the character ", encodeUtf8({&code, 1}));
        const float size = place.height;
        // Places count upward from the block's lower left corner and SVG counts downward, hence
        // the minus signs. The pen stands on the baseline, which lies above the bottom of the
        // square.
        Vec2 pen = blockCorner + Vec2{place.x, -place.y - size * baselineHeight};
        if (columns) {  // The square moves as if the block were turned clockwise, but the character stays upright.
            // A clockwise quarter turn takes (x, y) to (-y, x): a character at (-30, -8), early in
            // an upper line, goes to (8, -30), high in a column on the right.
            const Vec2 center = blockCorner + place.center() * Vec2{1, -1};
            pen = Vec2{-center.y, center.x} + Vec2{-place.width / 2, size * (0.5f - baselineHeight)};
            // In columns these marks belong in the upper right of their square, so they move half
            // a square right and up.
            if (sitsLowInItsSquare.find(code) != sitsLowInItsSquare.npos) pen = pen + Vec2{size, -size} / 2;
        }
        path += font.outline(code, size, pen);
    }
    std::ostringstream svg;
    svg << "<defs><path id=\"words\" transform='translate(" << box.center().x << ' ' << box.center().y << ')'
        << (composition.vertical && !columns ? " rotate(90)" : "") << "' d='" << path << "'/></defs>";
    return svg.str();
}

}  // namespace

std::string composeSvg(const Composition& composition, FreeTypeFont& font) {
    std::ostringstream svg;
    svg << R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" << composition.size.x << R"(" height=")"
        << composition.size.y << '"';
    // The plus signs turn 8-bit channels into int, which a stream prints as numbers and not as
    // characters.
    if (const auto& color = composition.color)
        svg << " color='rgb(" << +color->r << ',' << +color->g << ',' << +color->b << ")'";
    svg << '>';
    for (const auto& [id, place] : composition.layers) {
        // A layer without a place fills the composition. Later layers cover earlier ones, and the
        // words come on top.
        const auto [x, y, width, height] = place.value_or(Rect::at({}, composition.size));
        svg << "<use href=\"#" << id << "\" x='" << x << "' y='" << y << "' width='" << width << "' height='" << height
            << "'/>";
    }
    if (!composition.text.empty())
        svg << wordsPath(composition, font) << "<use href=\"#" << composition.style << "\"/>";
    svg << "</svg>";
    return svg.str();
}

}  // namespace palace
