/*
 * Cuts, trims and reads text, and words it for messages. The functions that cut return views into
 * the caller's text, which must outlive them.
 */
#include "common/Text.h"

#include <algorithm>
#include <charconv>

namespace palace {

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // An empty text has no pieces, yet empty pieces beside a separator count: "a,," cut at commas
    // gives "a", "" and "".
    if (text.empty()) return pieces;
    for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::optional<std::string_view> after(std::string_view prefix, std::string_view text) {
    if (!text.starts_with(prefix)) return std::nullopt;
    return text.substr(prefix.size());
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    // A text of blanks alone must leave here, since `substr` throws when it starts at `npos`.
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::optional<std::int64_t> toInteger(std::string_view text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Overflow sets `error`; "12x" sets none but stops before the end, so both tests are needed.
    if (error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

std::string withVisibleControls(std::string_view text) {
    // Without the cast, bytes above 127 would be negative where `char` is signed, and UTF-8
    // letters would be escaped as controls.
    const auto isControl = [](char c) { return static_cast<unsigned char>(c) < ' ' || c == '\x7f'; };
    if (std::ranges::none_of(text, isControl)) return std::string(text);
    std::string shown;
    for (const char c : text) {
        // Other controls are shown by their decimal number, so a tab becomes \9.
        if (!isControl(c))
            shown += c;
        else if (c == '\n')
            shown += "\\n";
        else
            shown += concat('\\', int{static_cast<unsigned char>(c)});
    }
    return shown;
}

// An empty text has one line, and a line end at the very end opens another.
std::size_t lineCount(std::string_view text) {
    std::size_t lines = 1;  // counted by a search for each line end, which is much quicker than a test of each byte
    for (auto end = text.find('\n'); end != text.npos; end = text.find('\n', end + 1)) ++lines;
    return lines;
}

std::string describeNext(std::string_view rest) {
    if (rest.empty()) return "the end of the text";
    const char c = rest.front();
    if (c == ' ') return "a blank";
    if (c == '\r' || c == '\n') return "the end of the line";
    // Bytes beyond ASCII fail this test whether `char` is signed or not, and are told by number.
    if (c > ' ' && c <= '~') return concat('\'', c, '\'');
    return concat("the byte ", int{static_cast<unsigned char>(c)});
}

}  // namespace palace
