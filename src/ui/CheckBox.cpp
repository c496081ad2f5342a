/*
 * A tap flips the state and tells one handler, and `paint` picks the background and cross from the
 * same two flags.
 */
#include "ui/CheckBox.h"

#include "ui/Canvas.h"

namespace palace {

CheckBox::CheckBox(Canvas& canvas, const FrameNames& frames) : Widget(canvas) {
    std::ranges::transform(frames, frames_.begin(),
                           [&](const std::string& name) { return canvas.frames().frame(name); });
    setSize(frames_[background].size).setAnchor(centerAnchor).setTouchEnabled(true);
}

void CheckBox::toggle() {
    if (!enabled_) return;
    selected_ = !selected_;
    // The handler is called through a copy, so one that sets another handler does not destroy the
    // function that is running.
    if (const auto handler = onChange_) handler(selected_);
}

void CheckBox::tapped(Vec2 point) {
    toggle();
    if (enabled_) Widget::tapped(point);
}

void CheckBox::paint(Painter& painter) const {
    painter.frame(frames_[!enabled_ ? disabledBackground : selected_ ? selectedBackground : background], size());
    if (selected_) painter.frame(frames_[enabled_ ? cross : disabledCross], size());
}

}  // namespace palace
