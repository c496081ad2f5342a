// Texts compared as people read them. A text is folded to one form, its compatibility composition with Unicode case
// folding, so that full-width and narrow letters, an accent written with its letter or after it, and capitals and
// small letters all compare alike. A name is compared by its folded form and shown as it was typed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace palace {

/// The folded form of a text of well-formed UTF-8, without the characters that are ignorable by default. Bytes that
/// are not well-formed UTF-8 are kept as they are.
std::string foldedText(std::string_view text);

/// A text folded for finding words inside it: folded as above, and without its blanks, punctuation and invisible
/// characters, so that "Ａ Ｖ", "A·V" and "av" read alike.
class SearchText {
public:
    /// The text must outlive it.
    explicit SearchText(std::string_view text);

    /// The folded bytes.
    std::string_view folded() const { return folded_; }

    /// The piece of the original text that the folded bytes [at, at + length) come from, whole characters of it.
    std::string_view original(std::size_t at, std::size_t length) const;

private:
    std::string_view text_;
    std::string folded_;
    std::vector<std::uint32_t> begins_, ends_;  // for each folded byte, the original characters that gave it
};

}  // namespace palace
