// Follows one pointer from its press to its release, and tells the widgets that it concerns.
#pragma once

#include "platform/Input.h"
#include "ui/Widget.h"

namespace palace {

class ScrollView;

/// All points are on the canvas.
class TouchRouter {
public:
    /// The widgets that a touch at `point` reaches, from the top down: those that pass it on, then the one that takes
    /// it.
    static std::vector<Widget*> widgetsAt(Widget& root, Vec2 point);

    void press(Widget& root, Vec2 point);
    void move(Widget& root, Vec2 point);
    void release(Widget& root, Vec2 point);

    /// Ends the press without a tap.
    void cancel();

    void wheel(Widget& root, Vec2 point, float notches);

    /// Must be told of every widget that is destroyed.
    void forget(const Widget& widget);

private:
    /// Returns whether the touch was taken.
    static bool collect(Widget& widget, const Transform& parentToCanvas, Vec2 point, std::vector<Widget*>& reached);

    void letGoOfWidgets();

    std::vector<Widget*> held_;
    Widget* scrolling_ = nullptr;  ///< The scroll view that may take the press over, once it becomes a drag.
    bool dragging_ = false;
    Vec2 last_;
};

}  // namespace palace
