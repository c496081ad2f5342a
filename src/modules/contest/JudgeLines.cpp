/*
 * Parses the cells that hold a judge's words, and picks the replies that belong to a value.
 * JudgeLineBands::parse drives a reader that eats the text from the front, calling findsMore
 * before each band, until the text is used up or a band breaks the form. The bands keep the order
 * of the text. A JudgeLine only views its cell, so the cell's characters must outlive it.
 */
#include "modules/contest/JudgeLines.h"

#include <algorithm>
#include <optional>

#include "common/Bands.h"
#include "common/Text.h"

namespace palace {
namespace {

constexpr std::string_view straightQuote = "\"";
constexpr std::string_view closingCurlyQuote = "”";

// Every step removes what it has read from `rest_`. A band that fails may already have eaten part
// of the text, so the reader cannot go on after an empty result.
class BandReader {
public:
    explicit BandReader(std::string_view text) : rest_(text) {}

    /// Skips the blanks and the comma before the next band; false at the end of the text.
    bool findsMore() {
        rest_ = trimmed(rest_);
        // One comma is taken at most and none is required: a comma after the last band does no
        // harm, while a second comma in a row makes the next band fail.
        if (take(",")) rest_ = trimmed(rest_);
        return !rest_.empty();
    }

    std::optional<JudgeBand> band() {
        if (!take("{")) return std::nullopt;
        // A minus sign is no digit and would stand where nextLine needs a comma, so a negative
        // limit fails the band.
        const auto limit = toInteger(takeFirst(rest_.find_first_not_of("0123456789")));
        const auto first = nextLine();
        const auto second = nextLine();
        if (!limit || !first || !second || !take("}")) return std::nullopt;
        return JudgeBand{*limit, {*first, *second}};
    }

private:
    /// A comma and the line after it.
    std::optional<RichTextMarkup> nextLine() {
        if (!take(",") || !(take(straightQuote) || take(closingCurlyQuote))) return std::nullopt;
        // The line runs to the next straight quote, even if a curly one opened it, and so cannot
        // contain one. Without a closing quote the whole rest is taken and the test below fails.
        const RichTextMarkup line{takeFirst(rest_.find(straightQuote))};
        return take(straightQuote) ? std::optional(line) : std::nullopt;
    }

    bool take(std::string_view mark) {
        const auto following = after(mark, rest_);
        rest_ = following.value_or(rest_);
        return following.has_value();
    }

    std::string_view takeFirst(std::size_t count) {
        const std::string_view taken = rest_.substr(0, count);
        // The count may be npos or too large. substr cuts it to what is there, and remove_prefix
        // must get that shorter length.
        rest_.remove_prefix(taken.size());
        return taken;
    }

    std::string_view rest_;
};

}  // namespace

JudgeLine JudgeLine::parse(std::string_view cell) {
    // A lone quote both starts and ends its cell; the size test keeps it as text.
    const bool wrapped = cell.size() >= 2 && cell.starts_with(straightQuote) && cell.ends_with(straightQuote);
    return {wrapped ? cell.substr(1, cell.size() - 2) : cell};
}

JudgeLineBands JudgeLineBands::parse(std::string_view text) {
    JudgeLineBands parsed;
    for (BandReader reader(text); reader.findsMore();) {
        const auto band = reader.band();
        // One broken band also drops the good ones read before it.
        if (!band) return {};
        parsed.bands.push_back(*band);
    }
    return parsed;
}

const JudgeBand* JudgeLineBands::bandOf(std::int64_t value) const {
    if (value < 0 || bands.empty()) return nullptr;
    const JudgeBand* covering = lowestCovering(bands, &JudgeBand::limit, value);
    return covering ? covering : &bands.back();
}

}  // namespace palace
