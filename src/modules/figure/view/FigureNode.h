// A composed figure on the screen: one group node whose origin is the figure's foot point.
//
//     find("node_role").add<FigureNode>(figures.compose(sex, worn));
#pragma once

#include "modules/figure/FigureData.h"
#include "ui/Widget.h"

namespace palace {

/// The node's own position, scale and tint are left for the caller to set.
class FigureNode : public Widget {
public:
    /// An adult is some 890 pixels tall, and so stands about 620 units high on the canvas.
    static constexpr float unitsPerPixel = 0.7f;

    /// A piece that has no art is left out, and logged once.
    FigureNode(Canvas& canvas, const ComposedFigure& figure);

    /// From the back to the front, each named by its path and placed at its offset.
    std::span<const std::unique_ptr<Widget>> pieces() const { return stack_.children(); }

private:
    Widget& stack_;
};

}  // namespace palace
