/*
 * Converts between UTF-8 bytes and whole characters, with lengthSteps shared by both directions.
 * Decoding does not stop at bad input: takeCharacter removes at least one byte per call, so the
 * loop ends on any text.
 */
#include "ui/Utf8.h"

#include <array>
#include <bit>

namespace palace {
namespace {

constexpr char32_t replacement = U'\uFFFD';

/// The first character that needs 2, 3, 4 bytes, and the first that does not exist.
constexpr std::array<char32_t, 4> lengthSteps{0x80, 0x800, 0x10000, 0x110000};

/// Takes one character, or one stray byte, off the front of `text`.
char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading ones of the first byte give the sequence's length; none means ASCII, one a stray
    // continuation byte.
    const std::size_t length = std::countl_one(lead);
    // Only the lead goes until the whole sequence has proved valid, so after a failure the
    // following bytes are read afresh.
    text.remove_prefix(1);
    if (length == 0) return lead;
    if (length < 2 || length > 4 || text.size() < length - 1) return replacement;

    // 0xC3 0xA9 gives 3 here, then 3 << 6 | 0x29, which is 0xE9.
    char32_t character = lead & (0x7F >> length);
    for (const unsigned char byte : text.substr(0, length - 1)) {
        if ((byte & 0xC0) != 0x80) return replacement;
        character = character << 6 | (byte & 0x3F);
    }
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    if (character < lengthSteps[length - 2] || character >= lengthSteps.back() || surrogate) return replacement;
    text.remove_prefix(length - 1);
    return character;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += takeCharacter(text);
    return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        int tail = 0;
        while (tail < 3 && character >= lengthSteps[tail]) ++tail;
        // The cast keeps the low byte: a tail of 1, 2 or 3 gives 0xC0, 0xE0 or 0xF0. U+20AC
        // becomes 0xE2 0x82 0xAC.
        const unsigned marker = tail == 0 ? 0 : 0xFF80u >> tail;
        text += static_cast<char>(marker | character >> 6 * tail);
        while (tail-- > 0) text += static_cast<char>(0x80 | (character >> 6 * tail & 0x3F));
    }
    return text;
}

}  // namespace palace
