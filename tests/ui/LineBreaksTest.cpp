/*
 * Checks where breakLines cuts a text. Each character counts as one unit wide, so the width of a
 * case is the number of characters that fit on a line.
 */
#include <gtest/gtest.h>

#include "ui/LineBreaks.h"
#include "ui/Utf8.h"

namespace palace {
namespace {

/// The lines of a text whose every character is one unit wide.
std::vector<std::string> linesOf(std::string_view utf8, float width) {
    const std::u32string text = decodeUtf8(utf8);
    const std::vector<float> advances(text.size(), 1.0f);
    std::vector<std::string> lines;
    for (const TextLine& line : breakLines(text, advances, width))
        lines.push_back(encodeUtf8(std::u32string_view(text).substr(line.begin, line.end - line.begin)));
    return lines;
}

TEST(LineBreaks, WrapEnglishBetweenWordsAndChineseBetweenCharacters) {
    using Lines = std::vector<std::string>;
    struct Case {
        std::string_view text;
        float width;
        Lines lines;
    };
    // A width of 0 leaves the text unwrapped except at its own newlines. A space at a break
    // belongs to neither line. At width 4, 春风又绿 would fit, but the comma must not open a line, so
    // 绿 moves down with it.
    const Case cases[] = {
        {"the jade hairpin", 10, {"the jade", "hairpin"}},
        {"the jade hairpin", 0, {"the jade hairpin"}},
        {"Bright\nmoon", 0, {"Bright", "moon"}},
        {"chrysanthemum", 5, {"chrys", "anthe", "mum"}},
        {"宫中岁月长", 2, {"宫中", "岁月", "长"}},
        {"春风又绿，江南岸", 4, {"春风又", "绿，江南", "岸"}},
        {"御花园赏花 with the Consort", 8, {"御花园赏花", "with the", "Consort"}},
        {"", 5, {""}},
    };
    for (const auto& [text, width, lines] : cases) EXPECT_EQ(linesOf(text, width), lines) << text;
}

}  // namespace
}  // namespace palace
