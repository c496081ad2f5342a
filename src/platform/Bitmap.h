// Pixels in memory, and the image files that they are read from and written to.
#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

#include "platform/Geometry.h"

namespace palace {

/// Rows of pixels, the top row first.
struct Bitmap {
    Bitmap() = default;
    explicit Bitmap(PixelSize extent, Color fill = {0, 0, 0, 0})
        : size(extent), pixels(static_cast<std::size_t>(extent.width) * extent.height, fill) {}

    Color& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * size.width + x]; }
    Color at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * size.width + x]; }

    PixelSize size;
    std::vector<Color> pixels;
};

/// Reads and writes PNG files. Both operations throw `std::runtime_error` with the path and the reason.
class ImageFiles {
public:
    virtual ~ImageFiles() = default;

    virtual Bitmap load(const std::filesystem::path& file) = 0;
    virtual void save(const Bitmap& picture, const std::filesystem::path& file) = 0;
};

}  // namespace palace
