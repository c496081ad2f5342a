// What a text that other players read may hold, so that everyone sees it as it was typed: characters with a shape of
// their own, and few marks stacked on one letter.
#pragma once

#include <cstddef>
#include <string_view>

namespace palace {

/// A character that shows nothing or changes how the text around it reads (a control or format character, a line or
/// paragraph separator, a filler or another character that is ignorable by default, the blank braille pattern), or
/// one without an agreed shape (private use, a noncharacter, a code point not yet assigned).
bool isInvisibleOrUnassigned(char32_t character);

/// The most combining marks that stand on one character of well-formed UTF-8, with every letter written apart from
/// its accents: "ệ" carries two.
std::size_t mostStackedMarks(std::string_view text);

}  // namespace palace
