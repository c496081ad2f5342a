#include "common/unicode/Folding.h"

#include <utf8proc.h>

#include <array>
#include <cstdlib>
#include <utility>

namespace palace {
namespace {

constexpr utf8proc_option_t folding = static_cast<utf8proc_option_t>(
    UTF8PROC_STABLE | UTF8PROC_COMPAT | UTF8PROC_COMPOSE | UTF8PROC_CASEFOLD | UTF8PROC_IGNORE);

const utf8proc_uint8_t* bytesOf(std::string_view text) {
    return reinterpret_cast<const utf8proc_uint8_t*>(text.data());
}

/// Blanks, punctuation, controls and format characters, which a word may hide among.
bool isSkipped(utf8proc_int32_t character) {
    switch (utf8proc_category(character)) {
        case UTF8PROC_CATEGORY_ZS:
        case UTF8PROC_CATEGORY_ZL:
        case UTF8PROC_CATEGORY_ZP:
        case UTF8PROC_CATEGORY_PC:
        case UTF8PROC_CATEGORY_PD:
        case UTF8PROC_CATEGORY_PS:
        case UTF8PROC_CATEGORY_PE:
        case UTF8PROC_CATEGORY_PI:
        case UTF8PROC_CATEGORY_PF:
        case UTF8PROC_CATEGORY_PO:
        case UTF8PROC_CATEGORY_CC:
        case UTF8PROC_CATEGORY_CF: return true;
        default: return false;
    }
}

/// The characters that fold to themselves alone and end a cluster wherever they stand: the unified ideographs and
/// the Hangul syllables, which are most of a Chinese or Korean text.
bool foldsToItself(utf8proc_int32_t character) {
    return (character >= 0x4E00 && character <= 0x9FFF) || (character >= 0x3400 && character <= 0x4DBF) ||
           (character >= 0xAC00 && character <= 0xD7A3);
}

/// One character of the text, or one byte that is not well-formed UTF-8 (as a negative character).
struct Step {
    utf8proc_int32_t character;
    std::size_t length;
};

Step stepAt(std::string_view text, std::size_t at) {
    if (at >= text.size()) return {-1, 0};
    if (const auto byte = static_cast<unsigned char>(text[at]); byte < 0x80) return {byte, 1};
    utf8proc_int32_t character = -1;
    const utf8proc_ssize_t length =
        utf8proc_iterate(bytesOf(text) + at, utf8proc_ssize_t(text.size() - at), &character);
    if (length <= 0) return {-1, 1};
    return {character, std::size_t(length)};
}

}  // namespace

std::string foldedText(std::string_view text) {
    utf8proc_uint8_t* folded = nullptr;
    const utf8proc_ssize_t length = utf8proc_map(bytesOf(text), utf8proc_ssize_t(text.size()), &folded, folding);
    if (length < 0) return std::string(text);
    std::string result(reinterpret_cast<const char*>(folded), std::size_t(length));
    std::free(folded);
    return result;
}

SearchText::SearchText(std::string_view text) : text_(text) {
    folded_.reserve(text.size());
    begins_.reserve(text.size());
    ends_.reserve(text.size());
    const auto add = [this](std::string_view bytes, std::size_t begin, std::size_t end) {
        folded_ += bytes;
        begins_.insert(begins_.end(), bytes.size(), std::uint32_t(begin));
        ends_.insert(ends_.end(), bytes.size(), std::uint32_t(end));
    };
    std::array<utf8proc_int32_t, 64> buffer{};
    Step first = stepAt(text, 0);
    for (std::size_t at = 0; at < text.size();) {
        if (first.character < 0) {  // kept as it is, for the same bytes in a word to find
            add(text.substr(at, 1), at, at + 1);
            first = stepAt(text, ++at);
            continue;
        }
        // The cluster that begins here: a character and the marks and joined characters that belong to it.
        std::size_t end = at + first.length;
        Step next = stepAt(text, end);
        for (utf8proc_int32_t state = 0, last = first.character; next.character >= 0; next = stepAt(text, end)) {
            // Nothing below the combining marks, and no ideograph, joins the character before it.
            if (next.character < 0x300 || foldsToItself(next.character)) break;
            if (utf8proc_grapheme_break_stateful(last, next.character, &state)) break;
            last = next.character;
            end += next.length;
        }
        const Step here = std::exchange(first, next);
        if (end == at + here.length && here.character < 0x80) {
            const char c = text[at];
            const char lower = c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
            if (!isSkipped(here.character)) add(std::string_view(&lower, 1), at, end);
            at = end;
            continue;
        }
        if (end == at + here.length && foldsToItself(here.character)) {
            add(text.substr(at, end - at), at, end);
            at = end;
            continue;
        }
        const std::string_view cluster = text.substr(at, end - at);
        utf8proc_ssize_t count = utf8proc_decompose(bytesOf(cluster), utf8proc_ssize_t(cluster.size()), buffer.data(),
                                                    utf8proc_ssize_t(buffer.size()), folding);
        std::vector<utf8proc_int32_t> large;
        utf8proc_int32_t* characters = buffer.data();
        if (count > utf8proc_ssize_t(buffer.size())) {  // a letter under a heap of marks
            large.resize(std::size_t(count));
            count =
                utf8proc_decompose(bytesOf(cluster), utf8proc_ssize_t(cluster.size()), large.data(), count, folding);
            characters = large.data();
        }
        if (count > 0) count = utf8proc_normalize_utf32(characters, count, folding);
        for (utf8proc_ssize_t k = 0; k < count; ++k) {
            if (isSkipped(characters[k])) continue;
            utf8proc_uint8_t encoded[4];
            const utf8proc_ssize_t length = utf8proc_encode_char(characters[k], encoded);
            add(std::string_view(reinterpret_cast<const char*>(encoded), std::size_t(length)), at, end);
        }
        at = end;
    }
}

std::string_view SearchText::original(std::size_t at, std::size_t length) const {
    if (length == 0 || at + length > folded_.size()) return {};
    return text_.substr(begins_[at], ends_[at + length - 1] - begins_[at]);
}

}  // namespace palace
