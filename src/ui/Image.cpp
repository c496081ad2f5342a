/*
 * An image takes its frame's size when it is made, and follows a later frame's size only through
 * `sizeToFrame`.
 */
#include "ui/Image.h"

#include "ui/Canvas.h"

namespace palace {

Image::Image(Canvas& canvas, std::string_view frameName) : Image(canvas, canvas.frames().frame(frameName)) {
    frameName_ = frameName;
}

Image::Image(Canvas& canvas, Frame frame) : Widget(canvas), frame_(std::move(frame)) {
    sizeToFrame().setAnchor(centerAnchor);
}

Image& Image::setFrame(std::string_view name) {
    frame_ = canvas().frames().frame(name);
    frameName_ = name;
    return *this;
}

Image& Image::sizeToFrame() {
    setSize(frame_.size);
    return *this;
}

Image& Image::setInsets(Rect insets) {
    // Insets outlive a change of frame, and are then measured against the new frame's size.
    fit_.insets = insets;
    return *this;
}

Image& Image::setFlipped(bool flipX, bool flipY) {
    fit_.flipX = flipX;
    fit_.flipY = flipY;
    return *this;
}

}  // namespace palace
