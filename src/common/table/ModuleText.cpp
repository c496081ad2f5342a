/*
 * Turns a byte offset into a place by scanning the text before it; an offset just behind a line
 * end gives column 1.
 */
#include "common/table/ModuleText.h"

#include "common/Text.h"
#include "common/Utf8.h"

namespace palace {

Place ModuleText::placeAt(std::size_t offset) const {
    const std::string_view before = std::string_view(text_).substr(0, offset);
    const std::string_view line = before.substr(before.rfind('\n') + 1);  // npos + 1 is 0: the first line
    return {path_, static_cast<int>(lineCount(before)), static_cast<int>(characterCount(line)) + 1};
}

}  // namespace palace
