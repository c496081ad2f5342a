/*
 * Reads pictures into RGBA bitmaps through SDL2_image and writes bitmaps as PNG through
 * stb_image_write. Loading hands each surface to `own`, which throws on a null and otherwise sees
 * that it is freed. Saving encodes the whole picture in memory first, so the stream gets it in one
 * piece.
 */
#include "platform/sdl/SdlImageFiles.h"

#include <SDL_image.h>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

#include <cstring>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace palace {
namespace {

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

Surface own(SDL_Surface* surface, const std::filesystem::path& file) {
    if (!surface) throw std::runtime_error(file.string() + ": " + SDL_GetError());
    return {surface, SDL_FreeSurface};
}

/// Encodes without row filters, at a light compression: the files come out a little larger, and decode two to four
/// times faster, which is what the client's start-up waits for.
std::string encodePng(const Bitmap& picture, const std::filesystem::path& file) {
    std::string bytes;
    // Both settings are global variables of stb_image_write, not arguments, so they must be set
    // before the call.
    stbi_write_png_compression_level = 3;
    stbi_write_force_png_filter = 0;
    const auto append = [](void* sink, void* data, int size) {
        static_cast<std::string*>(sink)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
    };
    const auto [width, height] = picture.size;
    // The last argument is the distance between rows in bytes; rows are packed, so a width of 100
    // gives 400.
    if (!stbi_write_png_to_func(append, &bytes, width, height, 4, picture.pixels.data(), width * 4))
        throw std::runtime_error(file.string() + ": cannot be encoded");
    return bytes;
}

}  // namespace

SdlImageFiles::SdlImageFiles() {
    IMG_Init(IMG_INIT_PNG);
}

Bitmap SdlImageFiles::load(const std::filesystem::path& file) {
    Surface surface = own(IMG_Load(file.c_str()), file);
    // RGBA32 means the byte order red, green, blue, alpha on any machine, which lets the rows be
    // copied raw below.
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface = own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0), file);
    Bitmap bitmap({surface->w, surface->h});
    const auto* row = static_cast<const std::byte*>(surface->pixels);
    // SDL may pad its rows, so the source moves on by `pitch`, while only the pixels themselves
    // are copied.
    for (int y = 0; y < surface->h; ++y, row += surface->pitch)
        std::memcpy(&bitmap.at(0, y), row, sizeof(Color) * surface->w);
    return bitmap;
}

void SdlImageFiles::save(const Bitmap& picture, const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary);
    out << encodePng(picture, file);
    // Closing flushes the buffer, so that a failure on the last bytes shows in the test below.
    out.close();
    if (!out) throw std::runtime_error(file.string() + ": cannot be written: " + std::strerror(errno));
}

}  // namespace palace
