// Finding any of many words inside a text as people read it. The words and the text are folded alike, and the text's
// blanks, punctuation and invisible characters are passed over, so that full-width letters, capitals, or a blank or a
// dot between the characters hide no word.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "common/WordFinder.h"

namespace palace {

class FoldedWordFinder {
public:
    /// Finds nothing.
    FoldedWordFinder() = default;

    /// A word given twice, or in two forms that fold alike, counts once.
    explicit FoldedWordFinder(std::span<const std::string_view> words);

    /// The piece of the text, whole characters of it, in which the first word found stands; none if it holds none.
    std::optional<std::string_view> firstIn(std::string_view text) const;

    bool foundIn(std::string_view text) const { return firstIn(text).has_value(); }

    /// How many different words it finds.
    std::size_t wordCount() const { return finder_.wordCount(); }

private:
    WordFinder finder_;
};

}  // namespace palace
