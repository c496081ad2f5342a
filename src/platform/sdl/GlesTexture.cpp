/*
 * Keeps an image in GL and replaces parts of it from 32-bit bitmaps. The format chosen at
 * construction decides whether `write` sends the pixels as they are or first packs them into 16
 * bits.
 */
#include "platform/sdl/GlesTexture.h"

namespace palace {
namespace {

GLenum pixelType(PixelFormat format) {
    return format == PixelFormat::rgba4444 ? GL_UNSIGNED_SHORT_4_4_4_4 : GL_UNSIGNED_BYTE;
}

/// Four bits a channel would show a gradient as bands, so the colours are dithered with an ordered pattern.
std::vector<GLushort> toRgba4444(const Bitmap& bitmap) {
    // The bias of 0 to 15 decides which pixels round up to the next of the 16 levels, 17 apart. A
    // channel of 100 becomes 6 in 14 of 16 places and 5 in the other two, on average 5.875. Even
    // 255 + 15 stays at level 15, and 0 stays 0.
    constexpr int pattern[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    constexpr int step = 255 / 15;
    std::vector<GLushort> packed;
    packed.reserve(bitmap.pixels.size());
    for (int y = 0; y < bitmap.size.height; ++y) {
        for (int x = 0; x < bitmap.size.width; ++x) {
            const Color pixel = bitmap.at(x, y);
            const auto reduce = [bias = pattern[y % 4][x % 4]](int channel) { return (channel + bias) / step; };
            // Alpha is rounded without the pattern, so even transparency stays even: 128 becomes
            // 8.
            packed.push_back(static_cast<GLushort>(reduce(pixel.r) << 12 | reduce(pixel.g) << 8 | reduce(pixel.b) << 4 |
                                                   (pixel.a + step / 2) / step));
        }
    }
    return packed;
}

}  // namespace

GlesTexture::GlesTexture(PixelSize size, PixelFormat format) : size_(size), format_(format) {
    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    // ES 2 promises textures of any size only with clamped edges and no mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.width, size.height, 0, GL_RGBA, pixelType(format), nullptr);
}

void GlesTexture::write(int x, int y, const Bitmap& pixels) {
    const auto send = [&](const void* data) {
        glBindTexture(GL_TEXTURE_2D, name_);
        // Rows of 16-bit pixels are packed without padding. Three pixels take 6 bytes, but the
        // default alignment of 4 would make GL step 8.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, pixels.size.width, pixels.size.height, GL_RGBA, pixelType(format_),
                        data);
    };
    if (format_ == PixelFormat::rgba4444)
        send(toRgba4444(pixels).data());
    else
        send(pixels.pixels.data());
}

}  // namespace palace
