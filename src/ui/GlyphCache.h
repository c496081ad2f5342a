// The characters drawn so far, kept on shared textures at the size in pixels at which they are seen.
#pragma once

#include <unordered_map>

#include "platform/Platform.h"

namespace palace {

struct CachedGlyph {
    std::shared_ptr<const Texture> texture;  ///< Null for a blank.
    Rect texCoords;
    Rect place;  ///< In pixels from the pen, y upward.
};

class GlyphCache {
public:
    /// A pen may stand at this many places within one pixel.
    static constexpr int penSteps = 3;

    explicit GlyphCache(const Platform& platform) : platform_(platform) {}

    /// A character that the font lacks is logged once, and drawn as the font's empty box.
    const CachedGlyph& glyph(char32_t character, float pixels, int penStep);

    /// Starts afresh if sizes that are no longer seen have piled up. To be called between pictures.
    void trim();

private:
    CachedGlyph store(const GlyphImage& image);

    const Platform& platform_;
    std::unordered_map<std::uint64_t, CachedGlyph> glyphs_;
    std::u32string reported_;
    std::shared_ptr<Texture> page_;
    int pageCount_ = 0;
    int shelfX_ = 0;
    int shelfY_ = 0;
    int shelfHeight_ = 0;
};

}  // namespace palace
