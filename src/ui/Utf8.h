// Between UTF-8 and characters.
#pragma once

#include <string>
#include <string_view>

namespace palace {

/// A byte that belongs to no valid sequence becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);

std::string encodeUtf8(std::u32string_view characters);

}  // namespace palace
