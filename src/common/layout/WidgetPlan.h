// One widget of a layout as its text describes it: read and checked once, and built any number of times.
#pragma once

#include "common/layout/PropertyValues.h"
#include "ui/CheckBox.h"
#include "ui/Label.h"

namespace palace {

struct WidgetPlan {
    enum Kind { node, image, label, button, checkBox, loadingBar, scrollView };

    Kind kind = node;
    std::string name;
    int tag = 0;
    Vec2 pos;
    std::optional<Vec2> anchor;  ///< None: the kind's own.
    std::optional<Vec2> size;    ///< None: the frame's, or nothing.
    Vec2 scale{1, 1};
    Vec2 skew;
    bool visible = true;
    std::optional<bool> touch;  ///< None: on for buttons and check boxes only.

    std::string frame;
    std::string pressed;
    CheckBox::FrameNames frames;
    FrameFit fit;

    std::string text;
    float fontSize = 14;
    Color color;
    Align align = Align::left;
    VerticalAlign verticalAlign = VerticalAlign::top;

    float percent = 100;
    Vec2 innerSize;
    bool bounce = false;

    std::vector<WidgetPlan> children;
};

/// A frame that a layout names, and where.
struct FrameUse {
    std::string frame;
    const ModuleValue* where;
};

/// Reads a list of widgets with all that is below them, and adds the frames that they name to `frames`.
std::vector<WidgetPlan> readWidgetPlans(const ModuleValue& list, std::vector<FrameUse>& frames,
                                        const ErrorSink& onError);

}  // namespace palace
