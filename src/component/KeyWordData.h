// The banned words, and the test of a player's text against them: a role name, a chat line, any name that others see.
// An operator ships its own list in the same table.
#pragma once

#include <optional>
#include <string_view>

#include "common/table/Rows.h"
#include "common/unicode/FoldedWordFinder.h"

namespace palace {

struct KeyWord {
    static constexpr std::string_view table = "keyword_keyword_info";

    std::string_view word;

    PALACE_COLUMNS(word)
};

class KeyWordData {
public:
    explicit KeyWordData(TableStore& tables);

    /// As written, a word that stands twice included.
    std::span<const KeyWord> words() const { return words_.all(); }

    /// The part of the text that is a banned word, wherever it stands: folded as people read it, so that neither case
    /// nor full-width letters, nor blanks, punctuation or invisible characters between its characters hide it. None
    /// if the text is clean.
    std::optional<std::string_view> bannedWordIn(std::string_view text) const { return finder_.firstIn(text); }
    bool isClean(std::string_view text) const { return !finder_.foundIn(text); }

    void check(Findings& findings) const;

private:
    Rows<KeyWord> words_;
    FoldedWordFinder finder_;
};

}  // namespace palace
