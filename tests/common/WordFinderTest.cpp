/*
 * Searches texts for words from a list and checks which word is reported when several overlap, in
 * what letter case, and where in the text. The match that ends first wins, and among those ending
 * together the longest.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/WordFinder.h"

namespace palace {
namespace {

using testing::Optional;

TEST(WordFinder, FindsAWordAnywhereAndLatinLettersInEitherCase) {
    const std::vector<std::string_view> words{"外挂", "加QQ", "he", "she", "hers", "", "外挂"};
    const WordFinder finder(words);
    // Seven words go in; the empty one and the second "外挂" do not count.
    EXPECT_EQ(finder.wordCount(), 5);

    // In "ushers", "she" ends before "hers"; "he" ends with it, and the longer one is given.
    const std::pair<std::string_view, std::optional<std::string_view>> cases[] = {
        {"便宜外挂私聊", "外挂"}, {"快加qq群", "加qq"}, {"ushers", "she"},       {"USHERS", "SHE"},
        {"hhers", "he"},          {"外", std::nullopt}, {"外 挂", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& [text, found] : cases) EXPECT_EQ(finder.firstIn(text), found) << text;
}

TEST(WordFinder, TheFoundPieceIsAViewOfTheText) {
    const std::vector<std::string_view> words{"ab", "bcd"};
    const WordFinder finder(words);
    const std::string text = "xabcd";
    const auto found = finder.firstIn(text);
    ASSERT_THAT(found, Optional(std::string_view("ab")));
    // The result points into the searched text, so that text has to outlive it.
    EXPECT_EQ(found->data(), text.data() + 1);
    EXPECT_THAT(finder.firstIn("xbcd"), Optional(std::string_view("bcd")));
    EXPECT_FALSE(WordFinder().foundIn("anything"));
}

TEST(WordFinder, FollowsFallbacksThroughLongPartialMatches) {
    const std::vector<std::string_view> words{"aaab", "aab", "ac"};
    const WordFinder finder(words);
    // After "aaa" each further "a" must fall back to the last three letters rather than start
    // again, or the final "aaab" is missed.
    EXPECT_THAT(finder.firstIn("aaaaaab"), Optional(std::string_view("aaab")));
    // Here the fallback runs from "aaa" down to "a" before "c" fits.
    EXPECT_THAT(finder.firstIn("aaaac"), Optional(std::string_view("ac")));
    EXPECT_FALSE(finder.foundIn("aaaaaaa"));
}

}  // namespace
}  // namespace palace
