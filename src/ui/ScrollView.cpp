#include "ui/ScrollView.h"

#include "ui/Canvas.h"

namespace palace {
namespace {

constexpr float unitsPerNotch = 60;
constexpr float pullPastEnd = 0.4f;  // The share of a drag that still moves the content.
constexpr float glideSeconds = 0.45f;
constexpr float shortestDragStep = 1.0f / 60;
constexpr float restBeforeRelease = 0.1f;  // A finger that rested this long flings nothing.

constexpr float thumbWidth = 4;
constexpr float shortestThumb = 24;
constexpr Color thumbColor{123, 73, 19, 110};

}  // namespace

ScrollView::ScrollView(Canvas& canvas, Vec2 size) : Widget(canvas), glide_(canvas) {
    setSize(size).setTouchEnabled(true);
}

ScrollView& ScrollView::setInnerSize(Vec2 size) {
    innerSize_ = size;
    scrollTo(0);
    return *this;
}

ScrollView& ScrollView::setBounce(bool bounces) {
    bounces_ = bounces;
    return *this;
}

void ScrollView::scrollTo(float scrolled) {
    glide_.stopActions();
    scrolled_ = withinRange(scrolled);
}

void ScrollView::drag(float distance) {
    if (distance == 0) return;
    glide_.stopActions();
    speed_ = distance / std::max(static_cast<float>(canvas().time() - lastDragTime_), shortestDragStep);
    lastDragTime_ = canvas().time();

    // Work in the finger's own distance, of which only a share shows beyond an end.
    const float pulled = withinRange(scrolled_) + (scrolled_ - withinRange(scrolled_)) / pullPastEnd + distance;
    scrolled_ = withinRange(pulled) + (bounces_ ? (pulled - withinRange(pulled)) * pullPastEnd : 0);
}

void ScrollView::endDrag() {
    const bool flung = canvas().time() - lastDragTime_ < restBeforeRelease && scrolled_ == withinRange(scrolled_);
    // A cubic ease-out starts at three times its mean speed, so this glide starts at the finger's.
    const float target = withinRange(scrolled_ + (flung ? speed_ * glideSeconds / 3 : 0));
    glide_.animate(glideSeconds, [this, from = scrolled_, target](float progress) {
        scrolled_ = std::lerp(target, from, std::pow(1 - progress, 3.0f));
    });
}

void ScrollView::turnWheel(float notches) {
    scrollTo(scrolled_ - notches * unitsPerNotch);
}

void ScrollView::paintOver(Painter& painter) const {
    if (range() <= 0) return;
    const float length = std::max(shortestThumb, size().y * size().y / innerSize().y);
    const float y = (size().y - length) * (1 - withinRange(scrolled_) / range());
    painter.fill({size().x - thumbWidth, y, thumbWidth, length}, thumbColor);
}

}  // namespace palace
