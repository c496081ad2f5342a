/*
 * Writes and reads an index entry as one line of space-separated fields, whose order the two
 * operators must share.
 */
#include "ui/ArtIndex.h"

#include <iomanip>
#include <istream>
#include <ostream>

namespace palace {

std::ostream& operator<<(std::ostream& out, const PackedFrame& frame) {
    // Quoting lets the name and the sheet hold spaces; the language goes bare, so it must be one
    // non-empty word.
    out << std::quoted(frame.name) << ' ' << frame.language << ' ' << std::quoted(frame.sheet) << ' ' << frame.alone;
    for (const float number :
         {frame.area.x, frame.area.y, frame.area.width, frame.area.height, frame.size.x, frame.size.y})
        out << ' ' << number;
    return out << '\n';
}

std::istream& operator>>(std::istream& in, PackedFrame& frame) {
    return in >> std::quoted(frame.name) >> frame.language >> std::quoted(frame.sheet) >> frame.alone >> frame.area.x >>
           frame.area.y >> frame.area.width >> frame.area.height >> frame.size.x >> frame.size.y;
}

}  // namespace palace
