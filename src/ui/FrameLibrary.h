// The texture loader: finds the art behind a frame name in one language, and loads its sheet when it is first needed.
#pragma once

#include <future>
#include <map>
#include <optional>
#include <set>

#include "platform/Platform.h"
#include "ui/ArtIndex.h"

namespace palace {

/// A picture ready to be drawn. It keeps its texture loaded.
struct Frame {
    std::shared_ptr<const Texture> texture;  ///< Null for the stand-in of a frame without art.
    Rect texCoords;
    Vec2 size;
};

class FrameLibrary {
public:
    /// Reads the index of the packed art in `folder`, or throws `std::runtime_error`.
    FrameLibrary(const Platform& platform, std::filesystem::path folder, std::string_view language);

    bool has(std::string_view name) const { return index_.contains(name); }

    /// An atlas frame or a picture ("res/bg_1.png"). One without art is logged once and gives a neutral stand-in.
    Frame frame(std::string_view name);

    /// Starts reading a frame's sheet on a thread of its own, so that building a screen and decoding its largest
    /// picture overlap. The first `frame` of it waits for the reading.
    void prefetch(std::string_view name);

    /// Whether `frame` can give this frame without waiting for a reading that `prefetch` began.
    bool ready(std::string_view name) const;

    /// A figure's piece by its path below `res/shape/` ("npc/10093/npc_1.png"). One without art is logged once and
    /// gives none.
    std::optional<Frame> piece(std::string_view path, PixelFormat format = PixelFormat::rgba4444);

private:
    std::optional<Frame> load(std::string_view name, PixelFormat format);
    std::shared_ptr<const Texture> sheetOf(const PackedFrame& packed, PixelFormat format);

    const Platform& platform_;
    std::filesystem::path folder_;
    std::map<std::string, PackedFrame, std::less<>> index_;
    std::map<std::pair<std::string, PixelFormat>, std::weak_ptr<const Texture>> loaded_;
    std::map<std::string, std::future<Bitmap>, std::less<>> reading_;
    std::vector<std::shared_ptr<const Texture>> atlases_;
    std::set<std::string, std::less<>> missing_;
};

}  // namespace palace
