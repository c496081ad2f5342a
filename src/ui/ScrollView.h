// A window onto a taller inner container, scrolled vertically by dragging and by the wheel. Children are placed from
// the lower-left corner of the inner container, and are cut off at the view's edges.
#pragma once

#include "ui/Widget.h"

namespace palace {

class ScrollView : public Widget {
public:
    static constexpr std::string_view kind = "scroll view";

    /// Anchored at its lower-left corner. It scrolls while it is touch-enabled, which it is from the start.
    ScrollView(Canvas& canvas, Vec2 size);

    /// Never smaller than the view.
    Vec2 innerSize() const { return {std::max(innerSize_.x, size().x), std::max(innerSize_.y, size().y)}; }

    /// Also scrolls back to the top.
    ScrollView& setInnerSize(Vec2 size);

    /// Whether a drag may pull past an end, to spring back when it is let go.
    bool bounces() const { return bounces_; }
    ScrollView& setBounce(bool bounces);

    /// How far the inner container's top lies above the view's, from 0 to `range()`.
    float scrolled() const { return scrolled_; }
    float range() const { return innerSize().y - size().y; }
    void scrollTo(float scrolled);

    /// The pointer has moved `distance` upward.
    void drag(float distance);
    void endDrag();
    void turnWheel(float notches);

protected:
    void paintOver(Painter& painter) const override;
    Vec2 childOrigin() const override { return {0, scrolled_ - range()}; }
    bool clipsChildren() const override { return true; }

private:
    float withinRange(float scrolled) const { return std::clamp(scrolled, 0.0f, range()); }

    Vec2 innerSize_;
    bool bounces_ = false;
    float scrolled_ = 0;
    float speed_ = 0;  ///< Of the drag, in units a second.
    double lastDragTime_ = 0;
    Widget glide_;  ///< Owns the glide's action, so that ending it stops no other.
};

}  // namespace palace
