// What a widget draws itself with: frames, plain rectangles and characters, all in the widget's own coordinates.
#pragma once

#include "ui/Batcher.h"
#include "ui/FrameLibrary.h"
#include "ui/GlyphCache.h"
#include "ui/Transform.h"

namespace palace {

/// How a frame fills a rectangle.
struct FrameFit {
    /// The stretchable centre of a nine-slice frame, from its upper-left corner. Without it the whole frame stretches.
    std::optional<Rect> insets;
    bool flipX = false;
    bool flipY = false;
};

class Painter {
public:
    /// What a widget hands down to its children.
    struct State {
        Transform toView;
        Color tint;
        Rect clip;  ///< In pixels of the view.
        std::shared_ptr<const Shading> shading;
    };

    explicit Painter(const Platform& platform);

    /// Starts a picture of the canvas that `toView` maps into the view.
    void begin(const Transform& toView, const Rect& canvas);
    void end(DrawList& list) { batcher_.moveInto(list); }

    /// Draws nothing outside `area` from now on, until the state is put back.
    void clipTo(const Rect& area) { state.clip = state.clip.intersection(state.toView(area)); }

    void fill(const Rect& area, Color color);
    void frame(const Frame& frame, Vec2 size, const FrameFit& fit = {}, Color color = {});

    /// Draws a character with its pen on the baseline at `pen`.
    void character(char32_t character, float fontSize, Vec2 pen, Color color);

    State state;

private:
    void quad(const std::shared_ptr<const Texture>& texture, const Transform& toView, const Rect& area,
              const Rect& texCoords, Color color);

    Batcher batcher_;
    GlyphCache glyphs_;
    std::shared_ptr<const Texture> white_;
    float pixelsPerUnit_ = 1;
};

}  // namespace palace
