/*
 * Turns a frame name into an area of a texture. The constructor keeps the index entries of one
 * language, `load` looks names up there, and `sheetOf` shares a texture that is still alive or
 * uploads the sheet anew. `prefetch` moves only the decoding to another thread; the upload waits
 * for the `load` that collects the pixels.
 */
#include "ui/FrameLibrary.h"

#include <fstream>

namespace palace {
namespace {

constexpr Vec2 standInSize{64, 64};

}  // namespace

FrameLibrary::FrameLibrary(const Platform& platform, std::filesystem::path folder, std::string_view language)
    : platform_(platform), folder_(std::move(folder)) {
    const auto file = folder_ / PackedFrame::indexFile;
    std::ifstream in(file);
    for (PackedFrame packed; in >> packed;)
        if (packed.language == language || packed.language == PackedFrame::everyLanguage) index_[packed.name] = packed;
    // The loop stops at the first entry that cannot be read. A file that did not open, or an entry
    // that fails before the end, leaves `eof` unset and so throws.
    if (!in.eof()) throw std::runtime_error(file.string() + ": the packed art is missing or damaged; build it again");
}

Frame FrameLibrary::frame(std::string_view name) {
    return load(name, PixelFormat::rgba8888).value_or(Frame{nullptr, {}, standInSize});
}

void FrameLibrary::prefetch(std::string_view name) {
    const auto found = index_.find(name);
    if (found == index_.end()) return;
    const std::string& sheet = found->second.sheet;
    if (reading_.contains(sheet) || !loaded_[{sheet, PixelFormat::rgba8888}].expired()) return;
    reading_.emplace(sheet, std::async(std::launch::async, [&images = platform_.images, file = folder_ / sheet] {
                         return images.load(file);
                     }));
}

bool FrameLibrary::ready(std::string_view name) const {
    const auto found = index_.find(name);
    if (found == index_.end()) return true;
    const auto reading = reading_.find(found->second.sheet);
    return reading == reading_.end() || reading->second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::optional<Frame> FrameLibrary::piece(std::string_view path, PixelFormat format) {
    return load("res/shape/" + std::string(path), format);
}

std::optional<Frame> FrameLibrary::load(std::string_view name, PixelFormat format) {
    if (missing_.contains(name)) return std::nullopt;
    std::string reason;
    if (const auto found = index_.find(name); found != index_.end()) {
        try {
            const PackedFrame& packed = found->second;
            auto sheet = sheetOf(packed, format);
            // An area of 128 x 64 at (256, 128) on a sheet of 1024 x 512 gets the corner (0.25,
            // 0.25) and the size (0.125, 0.125).
            const Vec2 texel{1.0f / static_cast<float>(sheet->size().width),
                             1.0f / static_cast<float>(sheet->size().height)};
            return Frame{std::move(sheet), Rect::at(packed.area.corner() * texel, packed.area.size() * texel),
                         packed.size};
        } catch (const std::runtime_error& error) {
            reason = std::string(": ") + error.what();
        }
    }
    platform_.log("no art for " + *missing_.emplace(name).first + reason);
    return std::nullopt;
}

std::shared_ptr<const Texture> FrameLibrary::sheetOf(const PackedFrame& packed, PixelFormat format) {
    auto& known = loaded_[{packed.sheet, format}];
    if (auto sheet = known.lock()) return sheet;
    Bitmap pixels;
    if (auto reading = reading_.find(packed.sheet); reading != reading_.end()) {
        // The entry goes before `get`, which may throw and can be called only once; a spent future
        // left in the map would break the next `ready`.
        auto future = std::move(reading->second);
        reading_.erase(reading);
        pixels = future.get();  // throws what the reading threw
    } else {
        pixels = platform_.images.load(folder_ / packed.sheet);
    }
    std::shared_ptr<const Texture> sheet = platform_.renderer.upload(pixels, format);
    // `loaded_` holds only weak pointers. An atlas therefore stays loaded as long as the library,
    // while a sheet marked `alone` goes with its last user.
    if (!packed.alone) atlases_.push_back(sheet);
    known = sheet;
    return sheet;
}

}  // namespace palace
