// The one typeface of the client: the widths of its characters, and their shapes at any size.
#pragma once

#include "platform/Bitmap.h"

namespace palace {

struct GlyphImage {
    Bitmap bitmap;  ///< White, with the coverage as alpha.
    int left = 0;   ///< From the pen to the bitmap's left edge.
    int top = 0;    ///< From the baseline up to the bitmap's top edge.
};

class Font {
public:
    virtual ~Font() = default;

    virtual bool has(char32_t character) = 0;

    /// How far the pen moves after the character, as a fraction of the font size.
    virtual float advance(char32_t character) = 0;

    /// The character at a size of `pixels`, with the pen `shift` (0 to 1) to the right of a pixel's edge.
    virtual GlyphImage rasterize(char32_t character, float pixels, float shift) = 0;
};

}  // namespace palace
