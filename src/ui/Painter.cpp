/*
 * Turns fills, frames and characters into textured quads for the batcher. `begin` has to run
 * before each picture, since it sets the transform, tint, clip and scale that the drawing calls
 * read. They all end in `quad`, which drops what cannot be seen and applies the tint.
 */
#include "ui/Painter.h"

#include "ui/LineBreaks.h"

namespace palace {
namespace {

constexpr Color standInColor{150, 140, 130, 110};
constexpr Rect wholeTexture{0, 0, 1, 1};

/// The four cuts of a frame along one axis: where they lie in the frame (0 to 1), and where they are drawn.
struct Cuts {
    std::array<float, 4> source;
    std::array<float, 4> target;
};

/// Margins keep their length, unless there is not even room for them.
Cuts cutsOf(float frameLength, float centerStart, float centerLength, float length) {
    const float before = std::clamp(centerStart, 0.0f, frameLength);
    // Bounded by what the first margin left over, so the two never overlap in the frame.
    const float after = std::clamp(frameLength - centerStart - centerLength, 0.0f, frameLength - before);
    const float squeeze = before + after > length ? length / (before + after) : 1;
    // A frame 30 long with its centre at 10 to 20, drawn 100 long, is cut at 0, 10, 90 and 100.
    // Drawn 10 long, `squeeze` is 0.5, the cuts fall at 0, 5, 5 and 10, and the centre vanishes.
    return {{0, before / frameLength, 1 - after / frameLength, 1},
            {0, before * squeeze, length - after * squeeze, length}};
}

}  // namespace

Painter::Painter(const Platform& platform)
    : glyphs_(platform), white_(platform.renderer.upload(Bitmap({1, 1}, Color{}), PixelFormat::rgba8888)) {}

void Painter::begin(const Transform& toView, const Rect& canvas) {
    glyphs_.trim();
    state = {toView, Color{}, toView(canvas), nullptr};
    pixelsPerUnit_ = toView.xAxis.x;
}

void Painter::fill(const Rect& area, Color color) {
    quad(white_, state.toView, area, wholeTexture, color);
}

void Painter::frame(const Frame& frame, Vec2 size, const FrameFit& fit, Color color) {
    if (!frame.texture) return fill(Rect::at({}, size), standInColor * color);

    // Without insets the centre is the whole frame, both margins are 0, and only the middle quad
    // has an area.
    const Rect center = fit.insets.value_or(Rect::at({}, frame.size));
    const Cuts across = cutsOf(frame.size.x, center.x, center.width, size.x);
    const Cuts down = cutsOf(frame.size.y, center.y, center.height, size.y);
    const Vec2 mirror{fit.flipX ? -1.0f : 1.0f, fit.flipY ? -1.0f : 1.0f};
    // Mirrors about the middle of the rectangle, so that a flipped frame stays within it.
    const Transform toView = state.toView * Transform::place(size / 2, size / 2, mirror, {});
    const Rect& whole = frame.texCoords;
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            // Rows count down from the top of the art, but y runs upward. With a height of 100 and
            // cuts at 0, 10, 90 and 100, the first row lies at y = 90.
            const Rect area{across.target[column], size.y - down.target[row + 1],
                            across.target[column + 1] - across.target[column], down.target[row + 1] - down.target[row]};
            const Vec2 from{across.source[column], down.source[row]};
            const Vec2 to{across.source[column + 1], down.source[row + 1]};
            quad(frame.texture, toView, area,
                 Rect::at(whole.corner() + from * whole.size(), (to - from) * whole.size()), color);
        }
    }
}

void Painter::character(char32_t character, float fontSize, Vec2 pen, Color color) {
    // Glyphs are made for the view's scale. Unless the widget is scaled or turned too, they meet its pixels one to one.
    Transform toView = state.toView * Transform{{1 / pixelsPerUnit_, 0}, {0, 1 / pixelsPerUnit_}, pen};
    int penStep = 0;
    // Snapping to pixels makes sense only at the view's own scale and upright; otherwise the exact
    // transform and pen step 0 are used.
    if (state.toView.xAxis == Vec2{pixelsPerUnit_, 0} && state.toView.yAxis == Vec2{0, pixelsPerUnit_}) {
        const float steps = isIdeographic(character) ? 1 : GlyphCache::penSteps;
        // At x = 10.4 a Latin letter snaps to 31 / 3 = 10.33, which gives pen step 1 and a quad at
        // pixel 10. An ideographic one snaps to 10, so it needs just one cached bitmap for each
        // size.
        const float x = std::round(toView.origin.x * steps) / steps;
        penStep = static_cast<int>(std::lround((x - std::floor(x)) * steps));
        toView = Transform::shift({std::floor(x), std::round(toView.origin.y)});
    }
    const CachedGlyph& glyph = glyphs_.glyph(character, fontSize * pixelsPerUnit_, penStep);
    if (glyph.texture) quad(glyph.texture, toView, glyph.place, glyph.texCoords, color);
}

void Painter::quad(const std::shared_ptr<const Texture>& texture, const Transform& toView, const Rect& area,
                   const Rect& texCoords, Color color) {
    if (area.empty()) return;
    const Rect bounds = toView(area).intersection(state.clip);
    const Color seen = color * state.tint;
    if (bounds.empty() || seen.a == 0) return;
    // Texture y runs downward, so the lower corners of the area take `texCoords.top()`, the larger
    // y.
    batcher_.add({texture, state.shading, state.clip},
                 {{{toView(Vec2{area.x, area.y}), {texCoords.x, texCoords.top()}, seen},
                   {toView(Vec2{area.right(), area.y}), {texCoords.right(), texCoords.top()}, seen},
                   {toView(Vec2{area.x, area.top()}), {texCoords.x, texCoords.y}, seen},
                   {toView(Vec2{area.right(), area.top()}), {texCoords.right(), texCoords.y}, seen}}},
                 bounds);
}

}  // namespace palace
