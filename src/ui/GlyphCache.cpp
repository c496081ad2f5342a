/*
 * Rasterizes a character once for each size and pen step, and packs the bitmaps from left to right
 * on shelves of shared pages. Cached glyphs own their page's texture, so a full page lives on
 * after `store` has begun another.
 */
#include "ui/GlyphCache.h"

#include <cmath>

#include "ui/Utf8.h"

namespace palace {
namespace {

constexpr int pageSide = 1024;
constexpr int mostPages = 8;
constexpr int sizeStepsPerPixel = 4;

/// A clear rim keeps a neighbour from showing at the edge of a stretched glyph.
Bitmap withClearRim(const Bitmap& glyph) {
    Bitmap rimmed({glyph.size.width + 2, glyph.size.height + 2}, Color{255, 255, 255, 0});
    for (int y = 0; y < glyph.size.height; ++y)
        for (int x = 0; x < glyph.size.width; ++x) rimmed.at(x + 1, y + 1) = glyph.at(x, y);
    return rimmed;
}

Rect rectOf(int x, int y, PixelSize size) {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(size.width),
            static_cast<float>(size.height)};
}

}  // namespace

const CachedGlyph& GlyphCache::glyph(char32_t character, float pixels, int penStep) {
    const auto sizeSteps = static_cast<std::uint64_t>(std::lround(pixels * sizeStepsPerPixel));
    // The character fills the low 32 bits, and size and pen step share the high ones. 20.1 pixels
    // round to 80 quarter steps, and with pen step 2 the high part is 80 * 3 + 2 = 242. `penStep`
    // must stay below `penSteps`, or two sizes would share a key.
    const auto [entry, isNew] = glyphs_.try_emplace((sizeSteps * penSteps + penStep) << 32 | character);
    if (!isNew) return entry->second;

    if (!platform_.font.has(character) && reported_.find(character) == reported_.npos) {
        reported_ += character;
        platform_.log("the font lacks the character " + encodeUtf8({&character, 1}));
    }
    return entry->second = store(platform_.font.rasterize(character, static_cast<float>(sizeSteps) / sizeStepsPerPixel,
                                                          static_cast<float>(penStep) / penSteps));
}

CachedGlyph GlyphCache::store(const GlyphImage& image) {
    const Bitmap bitmap = withClearRim(image.bitmap);
    const auto [width, height] = bitmap.size;
    if (image.bitmap.pixels.empty() || width > pageSide || height > pageSide) return {};

    // The shelf is closed first, because the page check needs the new shelf's height.
    if (shelfX_ + width > pageSide) {
        shelfY_ += shelfHeight_;
        shelfX_ = shelfHeight_ = 0;
    }
    if (!page_ || shelfY_ + height > pageSide) {
        page_ = platform_.renderer.createTexture({pageSide, pageSide}, PixelFormat::rgba8888);
        ++pageCount_;
        shelfX_ = shelfY_ = shelfHeight_ = 0;
    }
    page_->write(shelfX_, shelfY_, bitmap);
    const Rect area = rectOf(shelfX_, shelfY_, bitmap.size);
    shelfX_ += width;
    shelfHeight_ = std::max(shelfHeight_, height);
    // The bottom edge counts the rim: a glyph 10 high with its top at 8 is 12 high here, and
    // reaches from 8 + 1 - 12 = -3 up to 9.
    return {page_, Rect::at(area.corner() / pageSide, area.size() / pageSide),
            rectOf(image.left - 1, image.top + 1 - height, bitmap.size)};
}

void GlyphCache::trim() {
    if (pageCount_ <= mostPages) return;
    glyphs_.clear();
    // Without a page, the next `store` resets the shelf positions itself.
    page_.reset();
    pageCount_ = 0;
}

}  // namespace palace
