#include "platform/sdl/SdlImageFiles.h"

#include <SDL_image.h>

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

/// Encodes in memory, because SDL2_image does not notice when a write to a file fails.
std::string encodePng(SDL_Surface& surface, const std::filesystem::path& file) {
    std::string bytes;
    SDL_RWops sink{};
    sink.hidden.unknown.data1 = &bytes;
    sink.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    if (IMG_SavePNG_RW(&surface, &sink, 0) != 0) throw std::runtime_error(file.string() + ": " + SDL_GetError());
    return bytes;
}

}  // namespace

SdlImageFiles::SdlImageFiles() {
    IMG_Init(IMG_INIT_PNG);
}

Bitmap SdlImageFiles::load(const std::filesystem::path& file) {
    Surface surface = own(IMG_Load(file.c_str()), file);
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface = own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0), file);
    Bitmap bitmap({surface->w, surface->h});
    const auto* row = static_cast<const std::byte*>(surface->pixels);
    for (int y = 0; y < surface->h; ++y, row += surface->pitch)
        std::memcpy(&bitmap.at(0, y), row, sizeof(Color) * surface->w);
    return bitmap;
}

void SdlImageFiles::save(const Bitmap& picture, const std::filesystem::path& file) {
    const auto [width, height] = picture.size;
    const Surface surface = own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(picture.pixels.data()), width,
                                                                   height, 32, width * 4, SDL_PIXELFORMAT_RGBA32),
                                file);
    std::ofstream out(file, std::ios::binary);
    out << encodePng(*surface, file);
    out.close();
    if (!out) throw std::runtime_error(file.string() + ": cannot be written: " + std::strerror(errno));
}

}  // namespace palace
