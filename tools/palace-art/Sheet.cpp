/*
 * Lays frames out on sheets, names the sheets by their contents and draws them. Small frames share
 * pages, while one that is too large for a page gets a sheet of its own. A sheet is named after
 * its last frame is placed, since the hash covers the placed records and the file name is then
 * copied into each of them. Rendering is a separate step that works from those records, so a sheet
 * can be named and compared without being drawn.
 */
#include "Sheet.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <cmath>
#include <sstream>

namespace palace {
namespace {

constexpr int pageSide = 2048;

/// A frame's edge pixels are repeated around it, so that filtering finds no seam; beyond them lies a clear gap.
constexpr int rim = 1;
// The rim and a gap of 2 make 3 pixels on each side, so the rims of two neighbours are at least 4
// clear pixels apart.
constexpr int padding = rim + 2;

/// Part of every sheet's name. Raise it when the same drawings are to give other pixels.
constexpr int packerRevision = 1;

// Rounds up so that no part of a frame is lost: 10.3 units at density 2 are 20.6 and take 21
// pixels.
PixelSize pixelsOf(Vec2 size) {
    return {static_cast<int>(std::ceil(size.x)), static_cast<int>(std::ceil(size.y))};
}

void place(Sheet& sheet, SheetEntry entry, int x, int y, PixelSize size, int margin) {
    // The corner x, y is that of the reserved space, and the area is the frame inside the margin,
    // in pixels. The packed size stays in units of the canvas.
    entry.packed.area = {static_cast<float>(x + margin), static_cast<float>(y + margin), static_cast<float>(size.width),
                         static_cast<float>(size.height)};
    entry.packed.size = entry.drawing.size();
    // The sheet grows as far as its frames reach, so a page that is partly filled gives a smaller
    // image.
    sheet.size = {std::max(sheet.size.width, x + size.width + 2 * margin),
                  std::max(sheet.size.height, y + size.height + 2 * margin)};
    sheet.entries.push_back(std::move(entry));
}

void name(Sheet& sheet, const std::string& stem) {
    std::ostringstream contents;
    contents << packerRevision;
    // The records have no sheet name yet, so the hash does not depend on its own result. The
    // fingerprints bring in the drawings, and a changed picture thus gets a new file.
    for (const auto& [packed, drawing] : sheet.entries) contents << packed << drawing.fingerprint();
    std::ostringstream file;
    file << stem << '-' << std::hex << std::hash<std::string>{}(contents.str()) << ".png";
    sheet.file = file.str();
    for (SheetEntry& entry : sheet.entries) entry.packed.sheet = sheet.file;
}

/// Gives each clear pixel the colour of its most opaque neighbour, or filtering would draw a dark fringe.
void bleedColors(Bitmap& bitmap) {
    const auto [width, height] = bitmap.size;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (bitmap.at(x, y).a != 0) continue;
            // The search starts from alpha 0, so a pixel with no visible neighbour keeps its own
            // colour.
            Color best = bitmap.at(x, y);
            for (int nearY = std::max(y - 1, 0); nearY <= std::min(y + 1, height - 1); ++nearY)
                for (int nearX = std::max(x - 1, 0); nearX <= std::min(x + 1, width - 1); ++nearX)
                    if (bitmap.at(nearX, nearY).a > best.a) best = bitmap.at(nearX, nearY);
            // Alpha stays 0, so a pixel filled here is not a source for those after it, and the
            // colour spreads by one pixel.
            bitmap.at(x, y) = {best.r, best.g, best.b, 0};
        }
    }
}

}  // namespace

Sheet packAlone(SheetEntry entry, float density, const std::string& stem) {
    Sheet sheet;
    entry.packed.alone = true;
    const PixelSize size = pixelsOf(entry.drawing.size() * density);
    place(sheet, std::move(entry), 0, 0, size, 0);
    name(sheet, stem);
    return sheet;
}

std::vector<Sheet> packAtlas(std::vector<SheetEntry> entries, float density, const std::string& stem) {
    std::vector<Sheet> sheets;
    std::vector<stbrp_rect> waiting;
    for (int index = 0; index < std::ssize(entries); ++index) {
        const auto [width, height] = pixelsOf(entries[index].drawing.size() * density);
        // The longest side that fits a page is 2048 - 2 * 3 = 2042 pixels.
        if (std::max(width, height) + 2 * padding > pageSide)
            sheets.push_back(packAlone(entries[index], density, stem));
        else
            waiting.push_back({.id = index, .w = width + 2 * padding, .h = height + 2 * padding});
    }
    // Each pass fills one page and leaves the rest for the next. Every waiting frame fits an empty
    // page, so each pass places at least one and the loop ends.
    while (!waiting.empty()) {
        stbrp_context page;
        std::vector<stbrp_node> skyline(pageSide);
        stbrp_init_target(&page, pageSide, pageSide, skyline.data(), pageSide);
        stbrp_pack_rects(&page, waiting.data(), static_cast<int>(waiting.size()));
        Sheet& sheet = sheets.emplace_back();
        // The id leads back to the entry, because positions in the waiting list shift when packed
        // frames are erased.
        for (const stbrp_rect& rect : waiting)
            if (rect.was_packed)
                place(sheet, entries[rect.id], rect.x, rect.y, {rect.w - 2 * padding, rect.h - 2 * padding}, padding);
        name(sheet, stem);
        std::erase_if(waiting, [](const stbrp_rect& rect) { return rect.was_packed; });
    }
    return sheets;
}

Bitmap Sheet::render() const {
    Bitmap pixels(size);
    for (const auto& [packed, drawing] : entries) {
        // The area holds whole pixels, so rounding up changes nothing here.
        const auto [left, top] = pixelsOf(packed.area.corner());
        const auto [width, height] = pixelsOf(packed.area.size());
        const Bitmap frame = drawing.render({width, height});
        // A frame packed alone has no margin, and a rim would fall outside the bitmap.
        const int reach = packed.alone ? 0 : rim;
        // Positions outside the frame are clamped to its edge: x = -1 reads column 0, and x =
        // width reads column width - 1.
        for (int y = -reach; y < height + reach; ++y)
            for (int x = -reach; x < width + reach; ++x)
                pixels.at(left + x, top + y) = frame.at(std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1));
    }
    bleedColors(pixels);
    return pixels;
}

}  // namespace palace
