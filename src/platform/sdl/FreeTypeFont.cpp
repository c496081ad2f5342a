/*
 * Turns characters of one font file into advances, coverage bitmaps and path text through a single
 * FreeType face. That face has one glyph slot, which each load overwrites, so `rasterize` and
 * `outline` copy their result out before returning. Only `rasterize` sets a pixel size on the
 * face; `advance` and `outline` work in unscaled font units and so do not depend on the last size
 * used.
 */
#include "platform/sdl/FreeTypeFont.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftoutln.h>

#include <cmath>
#include <sstream>
#include <stdexcept>

namespace palace {
namespace {

// FreeType counts lengths in 1/64 of a pixel: 1.5 pixels become 96.
FT_Pos inSixtyFourths(float pixels) {
    return std::lround(pixels * 64);
}

FT_Library startLibrary() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("cannot start FreeType");
    return library;
}

FT_Face openFace(FT_Library library, const std::filesystem::path& file) {
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.c_str(), 0, &face) != 0) throw std::runtime_error(file.string() + ": not a font");
    return face;
}

/// Writes down the segments of an outline as FreeType walks along it.
struct PathWriter {
    // The structured binding in `segment` and the braces in `outline` both rely on this order of
    // the fields.
    Vec2 pen;
    float scale;
    std::ostringstream path;

    // One template serves all four callbacks: FreeType passes one pointer for each point and then
    // the user pointer. Returning 0 lets the walk go on; another value would end it.
    template <char Command, class... Points>
    static int segment(const Points*... points, void* self) {
        auto& [pen, scale, path] = *static_cast<PathWriter*>(self);
        path << Command;
        // Font units grow upward, hence the minus for y. With the pen at (10, 50) and a scale of
        // 0.01, the point (500, 700) is written as "15 43 ".
        for (const FT_Vector* point : {points...})
            path << pen.x + static_cast<float>(point->x) * scale << ' ' << pen.y - static_cast<float>(point->y) * scale
                 << ' ';
        return 0;
    }
};

}  // namespace

// The face belongs to the library, so the library has to start first and be released last.
FreeTypeFont::FreeTypeFont(const std::filesystem::path& file)
    : library_(startLibrary(), FT_Done_FreeType), face_(openFace(library_.get(), file), FT_Done_Face) {}

bool FreeTypeFont::has(char32_t character) {
    return FT_Get_Char_Index(face_.get(), character) != 0;
}

float FreeTypeFont::advance(char32_t character) {
    // Each character is measured once. One that the font lacks has index 0 and gets the advance of
    // the font's substitute glyph.
    const auto [entry, isNew] = advances_.try_emplace(character);
    if (isNew) {
        FT_Fixed units = 0;
        FT_Get_Advance(face_.get(), FT_Get_Char_Index(face_.get(), character), FT_LOAD_NO_SCALE, &units);
        // The result is in ems: 1024 units in a font of 2048 to the em give 0.5.
        entry->second = static_cast<float>(units) / face_->units_per_EM;
    }
    return entry->second;
}

GlyphImage FreeTypeFont::rasterize(char32_t character, float pixels, float shift) {
    FT_GlyphSlot slot = face_->glyph;
    // With both resolutions 0 FreeType assumes 72 dpi, where a point is a pixel.
    if (FT_Set_Char_Size(face_.get(), 0, inSixtyFourths(pixels), 0, 0) != 0 ||
        FT_Load_Char(face_.get(), character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return {};
    // The shift must come before rendering, as it changes how much of each pixel is covered.
    FT_Outline_Translate(&slot->outline, inSixtyFourths(shift), 0);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};

    const PixelSize size{static_cast<int>(slot->bitmap.width), static_cast<int>(slot->bitmap.rows)};
    GlyphImage glyph{Bitmap(size, Color{}), slot->bitmap_left, slot->bitmap_top};
    // Rows lie `pitch` bytes apart, which may be more than the width. Coverage goes into alpha
    // alone.
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x) glyph.bitmap.at(x, y).a = slot->bitmap.buffer[y * slot->bitmap.pitch + x];
    return glyph;
}

std::string FreeTypeFont::outline(char32_t character, float size, Vec2 pen) {
    if (FT_Load_Char(face_.get(), character, FT_LOAD_NO_SCALE) != 0) return {};
    using Point = FT_Vector;
    const FT_Outline_Funcs segments{PathWriter::segment<'M', Point>,
                                    PathWriter::segment<'L', Point>,
                                    PathWriter::segment<'Q', Point, Point>,
                                    PathWriter::segment<'C', Point, Point, Point>,
                                    0,
                                    0};
    // The scale turns font units into the units of `size`.
    PathWriter writer{pen, size / face_->units_per_EM, {}};
    FT_Outline_Decompose(&face_->glyph->outline, &segments, &writer);
    return writer.path.str();
}

}  // namespace palace
