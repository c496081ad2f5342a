/*
 * Splits a marked text into runs, then fills values into the text of those runs. Because marks are
 * recognised before any value goes in, braces inside a value stay text. The plain form is joined
 * from the filled runs, whereas placeholders are counted on the raw source.
 */
#include "common/forms/RichTextMarkup.h"

#include <charconv>
#include <optional>

#include "common/Text.h"

namespace palace {
namespace {

using Kind = TextRun::Kind;

/// The run that a mark stands for, given what lies between its braces.
std::optional<TextRun> readMark(std::string_view mark) {
    constexpr std::size_t colorDigits = 6;
    if (mark == "newline") return TextRun{.kind = Kind::LineBreak};
    if (const auto digits = after("faceanim,/a", mark)) {
        if (digits->size() != 2 || !isDigit(digits->front()) || !isDigit(digits->back())) return std::nullopt;
        return TextRun{.kind = Kind::Emoticon, .emoticon = static_cast<int>(*toInteger(*digits))};
    }
    const auto rest = after("string,", mark);
    // The comma must follow exactly six characters: "string,ff0000,Hi" gives the colour 0xff0000
    // and the text "Hi".
    if (!rest || rest->find(',') != colorDigits) return std::nullopt;
    std::uint32_t color = 0;
    const char* colorEnd = rest->data() + colorDigits;
    // `from_chars` stops at the first character that is no hex digit, so only six digits bring it
    // to the end.
    if (std::from_chars(rest->data(), colorEnd, color, 16).ptr != colorEnd) return std::nullopt;
    return TextRun{.kind = Kind::Colored, .text = std::string(rest->substr(colorDigits + 1)), .color = color};
}

TextRuns splitRuns(std::string_view rest) {
    TextRuns runs;
    while (!rest.empty()) {
        const auto end = rest.front() == '{' ? rest.find('}') : rest.npos;
        if (auto mark = end == rest.npos ? std::nullopt : readMark(rest.substr(1, end - 1))) {
            runs.push_back(std::move(*mark));
            rest.remove_prefix(end + 1);
            continue;
        }
        // A brace that opens no mark joins the plain run before it, so "a{b" stays one run.
        if (runs.empty() || runs.back().kind != Kind::Plain) runs.emplace_back();
        // The search starts at 1 to step over such a brace at the front. At least one character is
        // taken each time, which ends the loop.
        const std::string_view plain = rest.substr(0, rest.find('{', 1));
        runs.back().text += plain;
        rest.remove_prefix(plain.size());
    }
    return runs;
}

// `npos` is the largest value, so the minimum is the nearer placeholder, or `npos` if there is
// neither.
std::size_t findPlaceholder(std::string_view text, std::size_t from) {
    return std::min(text.find("%s", from), text.find("%d", from));
}

}  // namespace

TextRuns RichTextMarkup::runs(const std::vector<std::string>& values) const {
    TextRuns runs = splitRuns(source);
    auto value = values.begin();
    for (TextRun& run : runs) {
        for (auto at = findPlaceholder(run.text, 0); at != run.text.npos && value != values.end(); ++value) {
            run.text.replace(at, 2, *value);
            // Resumes behind the inserted value, so that a "%s" within it is not filled in turn.
            at = findPlaceholder(run.text, at + value->size());
        }
    }
    return runs;
}

std::string RichTextMarkup::plainText(const std::vector<std::string>& values) const {
    std::string text;
    for (const TextRun& run : runs(values)) text += run.kind == Kind::LineBreak ? "\n" : run.text;
    return text;
}

int RichTextMarkup::placeholderCount() const {
    int count = 0;
    for (auto at = findPlaceholder(source, 0); at != source.npos; at = findPlaceholder(source, at + 2)) ++count;
    return count;
}

}  // namespace palace
