// One texture of the packed art: an atlas page with many frames, or a picture by itself.
#pragma once

#include "Drawing.h"
#include "ui/ArtIndex.h"

namespace palace {

struct SheetEntry {
    PackedFrame packed;
    Drawing drawing;
};

struct Sheet {
    /// Named after all that is on it, so that a sheet whose file exists need not be rendered again.
    std::string file;
    PixelSize size;
    std::vector<SheetEntry> entries;

    Bitmap render() const;
};

/// Gives each entry its place. `density` is pixels to a unit; the names of the files begin with `stem`.
std::vector<Sheet> packAtlas(std::vector<SheetEntry> entries, float density, const std::string& stem);
Sheet packAlone(SheetEntry entry, float density, const std::string& stem);

}  // namespace palace
