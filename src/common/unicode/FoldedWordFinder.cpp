/*
 * Folds the words and the text through the same `SearchText`, searches among the folded bytes, and
 * maps a hit back to the piece of the original text that it came from.
 */
#include "common/unicode/FoldedWordFinder.h"

#include <string>
#include <vector>

#include "common/unicode/Folding.h"

namespace palace {

FoldedWordFinder::FoldedWordFinder(std::span<const std::string_view> words) {
    std::vector<std::string> folded;
    folded.reserve(words.size());
    for (const std::string_view word : words) folded.emplace_back(SearchText(word).folded());
    const std::vector<std::string_view> views(folded.begin(), folded.end());
    finder_ = WordFinder(views);
}

std::optional<std::string_view> FoldedWordFinder::firstIn(std::string_view text) const {
    const SearchText searched(text);
    const auto found = finder_.firstIn(searched.folded());
    if (!found) return std::nullopt;
    // The hit points into the folded text, so the pointer difference is its offset there.
    return searched.original(std::size_t(found->data() - searched.folded().data()), found->size());
}

}  // namespace palace
