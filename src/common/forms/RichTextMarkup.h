// Display texts with marks for colour, line breaks and emoticons, and with %s and %d placeholders.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace palace {

struct TextRun {
    enum class Kind { Plain, Colored, LineBreak, Emoticon };

    Kind kind = Kind::Plain;
    std::string text;         // of a plain or a coloured run
    std::uint32_t color = 0;  // 0xRRGGBB, of a coloured run
    int emoticon = 0;

    bool operator==(const TextRun&) const = default;
};

using TextRuns = std::vector<TextRun>;

/// A marked text as a table holds it. Anything that is not a well-formed mark is plain text, so every text reads.
struct RichTextMarkup {
    std::string_view source;

    static RichTextMarkup parse(std::string_view text) { return {text}; }

    /// The runs, with the n-th placeholder of the whole text replaced by the n-th value. A value is plain text, never a
    /// mark or a placeholder. A placeholder without a value stays as written; a value left over is dropped.
    TextRuns runs(const std::vector<std::string>& values = {}) const;

    /// The same without colours and emoticons, and with line feeds for the breaks.
    std::string plainText(const std::vector<std::string>& values = {}) const;

    int placeholderCount() const;
};

}  // namespace palace
