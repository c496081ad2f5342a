// The list that the art packer leaves beside its sheets: on which sheet each frame lies, and where.
#pragma once

#include <iosfwd>
#include <string>

#include "platform/Geometry.h"

namespace palace {

/// One line of the index.
struct PackedFrame {
    static constexpr std::string_view indexFile = "index.txt";
    static constexpr std::string_view everyLanguage = "all";

    std::string name;      ///< "res/bg_1.png"
    std::string language;  ///< "en", "zh" or `everyLanguage`.
    std::string sheet;     ///< The PNG file, in the index's own folder.
    bool alone = false;    ///< The sheet holds nothing else, and is in memory only while it is shown.
    Rect area;             ///< In pixels from the sheet's upper-left corner.
    Vec2 size;             ///< In units of the canvas.
};

std::ostream& operator<<(std::ostream& out, const PackedFrame& frame);
std::istream& operator>>(std::istream& in, PackedFrame& frame);

}  // namespace palace
