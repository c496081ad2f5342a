// Widgets that show one thing over their whole rectangle: a frame of art, or a plain colour.
#pragma once

#include "ui/Painter.h"
#include "ui/Widget.h"

namespace palace {

class Image : public Widget {
public:
    static constexpr std::string_view kind = "image";

    /// Takes the size of its frame, and is anchored at its centre.
    Image(Canvas& canvas, std::string_view frameName);
    Image(Canvas& canvas, Frame frame);

    /// Empty for an image that was made from a `Frame`.
    const std::string& frameName() const { return frameName_; }
    const Frame& frame() const { return frame_; }

    /// The image keeps its size, and the new frame is stretched to it.
    Image& setFrame(std::string_view name);
    Image& sizeToFrame();

    const FrameFit& fit() const { return fit_; }

    /// Makes the image nine-slice: left margin, top margin, and the size of the centre that stretches.
    Image& setInsets(Rect insets);

    /// Mirrors the frame inside the image's rectangle.
    Image& setFlipped(bool flipX, bool flipY);

protected:
    void paint(Painter& painter) const override { painter.frame(frame_, size(), fit_); }

private:
    std::string frameName_;
    Frame frame_;
    FrameFit fit_;
};

/// A rectangle of one colour, anchored at its lower-left corner: a black cover, a shade, a rule.
class ColorFill : public Widget {
public:
    ColorFill(Canvas& canvas, Color color, Vec2 size) : Widget(canvas), color_(color) { setSize(size); }

protected:
    void paint(Painter& painter) const override { painter.fill(Rect::at({}, size()), color_); }

private:
    Color color_;
};

}  // namespace palace
