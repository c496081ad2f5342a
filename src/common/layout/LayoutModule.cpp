/*
 * Turns the widget plans of a layout into live widgets. The loader parses a layout at its first
 * request and keeps the plans; each `create` then walks them from the top, adding a widget to its
 * parent, setting its properties and descending into its children. The finished tree is owned by
 * the result until `attach` moves it into a parent.
 */
#include "common/layout/LayoutModule.h"

#include "ui/Button.h"
#include "ui/LoadingBar.h"
#include "ui/ScrollView.h"

namespace palace {
namespace {

/// Knows its layout, so that a message about any widget below it can name the file.
class LayoutRoot final : public Widget {
public:
    LayoutRoot(Canvas& canvas, std::string path) : Widget(canvas), path_(std::move(path)) { setName("Node"); }

    std::string address() const override { return path_; }

private:
    std::string path_;
};

// Buttons and loading bars pass through here as images too. Without insets in the plan, the image
// keeps its own.
Image& fitted(Image& image, const FrameFit& fit) {
    if (fit.insets) image.setInsets(*fit.insets);
    return image.setFlipped(fit.flipX, fit.flipY);
}

Widget& addOfKind(Widget& parent, const WidgetPlan& plan) {
    switch (plan.kind) {
        // Leaves the switch for the plain `add` at the end.
        case WidgetPlan::node: break;
        case WidgetPlan::image: return fitted(parent.add<Image>(plan.frame), plan.fit);
        case WidgetPlan::label:
            return parent.add<Label>(plan.text, plan.fontSize, plan.color)
                .setAlign(plan.align)
                .setVerticalAlign(plan.verticalAlign);
        case WidgetPlan::button: {
            auto& button = parent.add<Button>(plan.frame, plan.pressed);
            return fitted(button.setTitle(plan.text).setTitleSize(plan.fontSize).setTitleColor(plan.color), plan.fit);
        }
        case WidgetPlan::checkBox: return parent.add<CheckBox>(plan.frames);
        case WidgetPlan::loadingBar: {
            auto& bar = parent.add<LoadingBar>(plan.frame);
            bar.setPercent(plan.percent);
            return fitted(bar, plan.fit);
        }
        // Starts with no size and with touch off; `build` runs afterwards and overrides either one
        // if the plan gives it.
        case WidgetPlan::scrollView:
            return parent.add<ScrollView>(Vec2{})
                .setInnerSize(plan.innerSize)
                .setBounce(plan.bounce)
                .setTouchEnabled(false);
    }
    return parent.add();
}

// Each widget gets its own properties before its children are added, and children are added in the
// order of the plan.
void build(Widget& parent, const std::vector<WidgetPlan>& plans) {
    for (const WidgetPlan& plan : plans) {
        Widget& widget = addOfKind(parent, plan);
        widget.setName(plan.name).setTag(plan.tag).setPosition(plan.pos).setScale(plan.scale).setSkew(plan.skew);
        widget.setVisible(plan.visible);
        // Anchor, touch and size are optional: when the layout omits them, the widget keeps what
        // its construction gave it.
        if (plan.anchor) widget.setAnchor(*plan.anchor);
        if (plan.touch) widget.setTouchEnabled(*plan.touch);
        if (plan.size && plan.kind != WidgetPlan::label) widget.setSize(*plan.size);  // A label sizes itself.
        build(widget, plan.children);
    }
}

}  // namespace

// The object has no state, so one static instance serves all results, and their pointers to it
// stay valid.
const LayoutExtend& LayoutExtend::shared() {
    static constexpr LayoutExtend extend;
    return extend;
}

Widget& LayoutExtend::attach(LayoutResult result, Widget& parent) const {
    return parent.adopt(std::move(result.root));
}

LayoutModule::LayoutModule(const Module& module) : path_(module.path()) {
    std::vector<FrameUse> frames;
    // With a sink that throws, the first fault leaves the constructor as an exception. The
    // gathered frames are dropped, since only the layout check needs them.
    widgets_ = readWidgetPlans(module.value(), frames, throwContentError);
}

LayoutResult LayoutModule::create(Canvas& canvas, const CallBackProvider& /*callBackProvider*/) const {
    auto root = std::make_unique<LayoutRoot>(canvas, path_);
    build(*root, widgets_);
    return {std::move(root), &LayoutExtend::shared()};
}

const LayoutModule& LayoutLoader::load(std::string_view path) {
    // References handed out earlier stay valid as more layouts are loaded, because a `std::map`
    // does not move its elements.
    if (const auto known = loaded_.find(path); known != loaded_.end()) return known->second;
    // If reading or parsing throws, nothing is stored, and a later call for this path tries again.
    return loaded_.try_emplace(std::string(path), Module(std::string(path), content_.read(path))).first->second;
}

}  // namespace palace
