/*
 * Turns one pointer's press, moves and release into hold, drag and tap calls. A press collects the
 * widgets under the point into held_ and notes the scroll view that may claim it. A vertical drag
 * then lets those widgets go, so a scroll ends without a tap; otherwise a release taps the held
 * widgets that are still under the pointer.
 */
#include "ui/TouchRouter.h"

#include <utility>

#include "ui/ScrollView.h"

namespace palace {
namespace {

/// How far a press inside a scroll view may stray and still be a tap.
constexpr float dragThreshold = 10;

/// The nearest touch-enabled scroll view at or above the widget that took a touch.
ScrollView* scrollViewOf(const std::vector<Widget*>& reached) {
    for (Widget* widget = reached.empty() ? nullptr : reached.back(); widget; widget = widget->parent())
        if (auto* view = dynamic_cast<ScrollView*>(widget); view && view->touchEnabled()) return view;
    return nullptr;
}

Vec2 ownPoint(const Widget& widget, Vec2 onCanvas) {
    return widget.toCanvas().source(onCanvas).value_or(Vec2{});
}

}  // namespace

// Walks the tree front to back: the last child is painted last, so it is asked first. A child can
// be reached outside its parent unless the parent clips. True ends the search; a widget that
// passes touches on is recorded but returns false, so those below are still asked.
bool TouchRouter::collect(Widget& widget, const Transform& parentToCanvas, Vec2 point, std::vector<Widget*>& reached) {
    if (!widget.visible_) return false;
    const Transform toCanvas = parentToCanvas * widget.toParent();
    const auto own = toCanvas.source(point);
    const bool inside = own && Rect::at({}, widget.size_).contains(*own);
    if (!inside && widget.clipsChildren()) return false;

    const Transform childrenToCanvas = toCanvas * Transform::shift(widget.childOrigin());
    for (auto child = widget.children_.rbegin(); child != widget.children_.rend(); ++child)
        if (collect(**child, childrenToCanvas, point, reached)) return true;

    if (!inside || !widget.touchEnabled_ || widget.touchHole_.contains(point)) return false;
    reached.push_back(&widget);
    return !widget.passesTouchOn_;
}

std::vector<Widget*> TouchRouter::widgetsAt(Widget& root, Vec2 point) {
    std::vector<Widget*> reached;
    if (Rect::at({}, root.size()).contains(point)) collect(root, {}, point, reached);
    return reached;
}

void TouchRouter::press(Widget& root, Vec2 point) {
    cancel();
    const std::vector<Widget*> reached = held_ = widgetsAt(root, point);
    scrolling_ = scrollViewOf(reached);
    last_ = point;
    for (Widget* widget : reached) {
        widget->pressed_ = true;
        if (const auto handler = widget->onHold_) handler(true);
    }
}

void TouchRouter::move(Widget& root, Vec2 point) {
    // last_ stays at the press until the drag starts, so small steps add up: going from 100 to 106
    // to 111 makes 11, which passes the threshold, and the scroll view gets all 11.
    if (scrolling_ && !dragging_ && std::abs(point.y - last_.y) > dragThreshold) {
        dragging_ = true;
        letGoOfWidgets();
    }
    if (scrolling_ && dragging_) {
        // Both points go through the same map, so the distance is in the view's own units: 20 on
        // the canvas are 10 in a view scaled by 2.
        static_cast<ScrollView*>(scrolling_)->drag(ownPoint(*scrolling_, point).y - ownPoint(*scrolling_, last_).y);
        last_ = point;
    }
    // Looking again also drops a press whose widget has been hidden or covered meanwhile.
    const auto reached = widgetsAt(root, point);
    for (Widget* widget : held_) widget->pressed_ = std::ranges::count(reached, widget) > 0;
}

void TouchRouter::release(Widget& root, Vec2 point) {
    move(root, point);
    std::vector<Widget*> tapped = held_;
    std::erase_if(tapped, [](const Widget* widget) { return !widget->pressed_; });
    // Comes after the list is filtered, since it clears pressed_, and before the taps, so hold
    // handlers hear false first.
    cancel();
    // An earlier tap may have hidden or removed a later widget.
    for (Widget* widget : tapped)
        if (widget->shown()) widget->tapped(ownPoint(*widget, point));
}

void TouchRouter::cancel() {
    if (scrolling_ && dragging_) static_cast<ScrollView*>(scrolling_)->endDrag();
    scrolling_ = nullptr;
    dragging_ = false;
    letGoOfWidgets();
}

void TouchRouter::letGoOfWidgets() {
    // held_ is emptied before the handlers run, so a nested call does not report the same widgets
    // twice.
    for (Widget* widget : std::exchange(held_, {})) {
        widget->pressed_ = false;
        if (const auto handler = widget->onHold_) handler(false);
    }
}

void TouchRouter::wheel(Widget& root, Vec2 point, float notches) {
    if (ScrollView* view = scrollViewOf(widgetsAt(root, point))) view->turnWheel(notches);
}

// Compares addresses only, since the widget's destructor leads here.
void TouchRouter::forget(const Widget& widget) {
    std::erase(held_, &widget);
    if (scrolling_ == &widget) scrolling_ = nullptr;
}

}  // namespace palace
