/*
 * Judges characters by the Unicode data of utf8proc: one function classes a single code point, the
 * other decomposes a whole text and measures its longest run of stacking marks.
 */
#include "common/unicode/Characters.h"

#include <utf8proc.h>

#include <algorithm>
#include <vector>

namespace palace {

bool isInvisibleOrUnassigned(char32_t character) {
    // Beyond the last Unicode code point; it also keeps the cast below from turning negative.
    if (character > 0x10FFFF) return true;
    const auto point = static_cast<utf8proc_int32_t>(character);
    // The blank braille pattern has the category of a symbol, so the switch would let it through.
    if (character == 0x2800 || utf8proc_get_property(point)->ignorable) return true;
    switch (utf8proc_category(point)) {
        case UTF8PROC_CATEGORY_CC:
        case UTF8PROC_CATEGORY_CF:
        case UTF8PROC_CATEGORY_ZL:
        case UTF8PROC_CATEGORY_ZP:
        case UTF8PROC_CATEGORY_CO:
        case UTF8PROC_CATEGORY_CS:
        case UTF8PROC_CATEGORY_CN: return true;
        default: return false;
    }
}

std::size_t mostStackedMarks(std::string_view text) {
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    const auto options = static_cast<utf8proc_option_t>(UTF8PROC_DECOMPOSE | UTF8PROC_STABLE);
    std::vector<utf8proc_int32_t> characters(text.size());
    utf8proc_ssize_t count = utf8proc_decompose(bytes, utf8proc_ssize_t(text.size()), characters.data(),
                                                utf8proc_ssize_t(characters.size()), options);
    // A buffer that is too small makes utf8proc return the count it needs, so the second call
    // fits. An error is a negative count: the loop is then skipped and the result is 0.
    if (count > utf8proc_ssize_t(characters.size())) {
        characters.resize(std::size_t(count));
        count = utf8proc_decompose(bytes, utf8proc_ssize_t(text.size()), characters.data(), count, options);
    }
    std::size_t most = 0, run = 0;
    for (utf8proc_ssize_t k = 0; k < count; ++k) {
        // "ệ" decomposes into e and two marks, so `run` goes 0, 1, 2.
        const auto category = utf8proc_category(characters[std::size_t(k)]);
        // Spacing marks stand beside their letter, as the vowel signs of many scripts do; the others pile up on it.
        run = category == UTF8PROC_CATEGORY_MN || category == UTF8PROC_CATEGORY_ME ? run + 1 : 0;
        most = std::max(most, run);
    }
    return most;
}

}  // namespace palace
