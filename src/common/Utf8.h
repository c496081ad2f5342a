// What the data layer needs to know of UTF-8: whether bytes are well formed, and how many characters they hold.
#pragma once

#include <cstddef>
#include <string_view>

namespace palace {

/// How many bytes at the start of the text are well-formed UTF-8.
std::size_t validUtf8Length(std::string_view text);

inline bool isValidUtf8(std::string_view text) {
    return validUtf8Length(text) == text.size();
}

std::size_t characterCount(std::string_view text);

}  // namespace palace
