#include "common/table/ModuleText.h"

#include "common/Utf8.h"

namespace palace {

Place ModuleText::placeAt(std::size_t offset) const {
    const std::string_view before = std::string_view(text_).substr(0, offset);
    const std::string_view line = before.substr(before.rfind('\n') + 1);  // npos + 1 is 0: the first line
    int lines = 1;  // counted by a search for each line end, which is much quicker than a test of each byte
    for (auto end = before.find('\n'); end != before.npos; end = before.find('\n', end + 1)) ++lines;
    return {path_, lines, static_cast<int>(characterCount(line)) + 1};
}

}  // namespace palace
