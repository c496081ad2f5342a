// Where a text is cut into lines: between English words, and between Chinese characters unless that would part a
// punctuation mark from its phrase.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace palace {

/// Holds the place of a picture inside a text.
inline constexpr char32_t inlinePicture = U'\uFFFC';

/// The characters from `begin` up to `end`, without the break and the blanks that wrapping swallowed.
struct TextLine {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;
};

/// Whether the character is a whole square and a word by itself, as Chinese ones are.
bool isIdeographic(char32_t character);

/// Cuts at every '\n', and wraps at `maxWidth` unless that is 0. `advances` holds the width of each character. A word
/// that is wider than a line is cut where it must be. There is always at least one line.
std::vector<TextLine> breakLines(std::u32string_view text, std::span<const float> advances, float maxWidth);

}  // namespace palace
