// Any text reads as a judge's lines without an error, and bands that are written out again read back the same.

#include <cstdlib>

#include "common/Text.h"
#include "modules/contest/JudgeLines.h"

namespace {

using namespace palace;

std::string written(const JudgeLineBands& lines) {
    std::string text;
    for (const JudgeBand& band : lines.bands)
        text += concat(text.empty() ? "{" : ",{", band.limit, ",\"", band.lines[0].source, "\",\"",
                       band.lines[1].source, "\"}");
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    const std::string_view text(data, size);
    JudgeLine::parse(text);

    const auto lines = JudgeLineBands::parse(text);
    for (const JudgeBand& band : lines.bands)
        if (lines.bandOf(band.limit)->limit != band.limit) std::abort();

    const std::string plain = written(lines);
    if (written(JudgeLineBands::parse(plain)) != plain) std::abort();
    return 0;
}
