/*
 * Checks the folding that makes different spellings of a text equal, and the finder that looks for
 * folded words in a text. Folding keeps blanks and punctuation; passing over them between the
 * characters of a word is the finder's own work. What it returns is the piece as written, not the
 * folded word.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/unicode/FoldedWordFinder.h"
#include "common/unicode/Folding.h"

namespace palace {
namespace {

using testing::Optional;

TEST(Folding, TextsThatReadAlikeFoldAlike) {
    // Full-width letters, upper case, a composed against a decomposed accent, ß against ss, and a
    // Chinese name that equals itself.
    const std::pair<std::string_view, std::string_view> alike[] = {
        {"Taken", "\uFF34\uFF41\uFF4B\uFF45\uFF4E"},
        {"\u00C4rger", "\u00E4RGER"},
        {"Caf\u00E9", "Cafe\u0301"},
        {"Stra\u00DFe", "strasse"},
        {"\u6C88\u7709\u5E84", "\u6C88\u7709\u5E84"},
    };
    for (const auto& [one, other] : alike) EXPECT_EQ(foldedText(one), foldedText(other)) << one << " " << other;
    EXPECT_NE(foldedText("Mei"), foldedText("Mei.")) << "a name keeps its punctuation";
    EXPECT_NE(foldedText("眉庄"), foldedText("眉 庄")) << "and its blanks";
    EXPECT_EQ(foldedText("\xff\xfe"), "\xff\xfe") << "bytes that are no UTF-8 stay as they are";
}

TEST(FoldedWordFinder, AWordIsFoundHoweverItsCharactersAreWrittenOrSpaced) {
    // The last word is the first one in full-width letters.
    const std::vector<std::string_view> words{"AV女优", "外挂", "加QQ", "ＡＶ女优"};
    const FoldedWordFinder finder(words);
    EXPECT_EQ(finder.wordCount(), 3) << "two forms of one word count once";

    // The piece of the text is given as it is written, from the first character of the word to its last.
    const std::pair<std::string_view, std::optional<std::string_view>> cases[] = {
        {"看ＡＶ女优", "ＡＶ女优"}, {"A V女优", "A V女优"},
        {"AV·女优吗", "AV·女优"},   {"a\u3000v 女\u200b优", "a\u3000v 女\u200b优"},
        {"快加ｑｑ", "加ｑｑ"},     {"外，挂", "外，挂"},
        {"女优", std::nullopt},     {"今天的月色真美", std::nullopt},
        {"", std::nullopt},         {"\xff外挂", "外挂"},
    };
    for (const auto& [text, found] : cases) EXPECT_EQ(finder.firstIn(text), found) << text;

    const std::string text = "x ＡＶ女优";
    const auto found = finder.firstIn(text);
    ASSERT_TRUE(found);
    // "x " takes two bytes, so the word starts at offset 2. The result points into `text` and must
    // not outlive it.
    EXPECT_EQ(found->data(), text.data() + 2) << "a view of the text";
    // A finder without words matches nothing.
    EXPECT_FALSE(FoldedWordFinder().foundIn("anything"));
}

}  // namespace
}  // namespace palace
