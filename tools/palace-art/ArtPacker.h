// Renders `res/art/` into the sheets that the client loads, with their index. Each folder becomes an atlas, and one
// more for each language that it has lettering in; what lies under `picture/` and `shape/` gets a texture to itself.
#pragma once

#include "common/table/ContentFolder.h"

namespace palace {

struct PackingReport {
    int frames = 0;
    int sheets = 0;
    int rendered = 0;  ///< The sheets that had changed.
};

/// Also deletes the sheets of `output` that are no longer used. Throws a `ContentError` for damaged art.
PackingReport packArt(const ContentFolder& content, const std::filesystem::path& fontFile,
                      const std::filesystem::path& output);

}  // namespace palace
