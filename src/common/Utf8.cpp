/*
 * Checks UTF-8 one character at a time: the valid length grows by whole sequences and stops at the
 * first malformed one, so it never ends inside a character.
 */
#include "common/Utf8.h"

#include <algorithm>

namespace palace {
namespace {

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

/// The length of the character that opens the text; 0 for a stray, cut-off, overlong or surrogate sequence.
std::size_t sequenceLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) return 1;
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    // 0x80 to 0xBF can't open a character, 0xC0 and 0xC1 could only spell ASCII overlong, and
    // leads above 0xF4 exceed 0x10FFFF.
    if (lead < 0xC2 || lead > 0xF4 || text.size() < length) return 0;
    // Keeps the lead's payload bits: E2 82 AC starts as 2, then becomes 0x82 and 0x20AC.
    char32_t code = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if (!isContinuation(text[i])) return 0;
        code = code << 6 | (text[i] & 0x3F);
    }
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return overlong || surrogate || code > 0x10FFFF ? 0 : length;
}

}  // namespace

std::size_t validUtf8Length(std::string_view text) {
    std::size_t valid = 0;
    while (valid < text.size()) {
        const std::size_t length = sequenceLength(text.substr(valid));
        if (length == 0) break;
        valid += length;
    }
    return valid;
}

std::size_t characterCount(std::string_view text) {
    // Expects well-formed text; otherwise a stray lead still counts as a character.
    return text.size() - std::count_if(text.begin(), text.end(), isContinuation);
}

}  // namespace palace
