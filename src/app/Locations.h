// Where the build left the things that the client reads, so that it finds them from any working folder.
#pragma once

#include <filesystem>

namespace palace {

struct Locations {
    std::filesystem::path content;  ///< Holds `src/data/` and `res/`.
    std::filesystem::path packedArt;
    std::filesystem::path font;

    std::filesystem::path sounds() const { return content / "res/sound"; }

    static Locations ofThisBuild();
};

}  // namespace palace
