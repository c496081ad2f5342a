/*
 * Builds one image widget per piece inside a scaled group, adding them in the figure's order.
 */
#include "modules/figure/view/FigureNode.h"

#include "ui/Canvas.h"
#include "ui/Image.h"

namespace palace {

FigureNode::FigureNode(Canvas& canvas, const ComposedFigure& figure) : Widget(canvas), stack_(add()) {
    stack_.setScale(unitsPerPixel);
    for (const PlacedPiece& piece : figure) {
        FrameLibrary& art = canvas.frames();
        const auto frame = piece.fullColor ? art.piece(piece.path, PixelFormat::rgba8888) : art.piece(piece.path);
        if (!frame) continue;
        // Offsets stay in pixels because the group's scale applies to them: 100 pixels come to 70
        // units.
        const Vec2 offset{static_cast<float>(piece.offset.x), static_cast<float>(piece.offset.y)};
        stack_.add<Image>(*frame).setName(piece.path).setPosition(offset);
    }
}

}  // namespace palace
