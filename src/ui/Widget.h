// A node of the scene: a rectangle with a place in its parent, children in drawing order, touch and timed actions.
// By itself it is a group node and draws nothing; every other kind of widget derives from it.
#pragma once

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Renderer.h"
#include "ui/Actions.h"
#include "ui/Transform.h"

namespace palace {

class Canvas;
class Painter;

/// A controller asked for a widget that its layout does not have.
class WidgetNotFound : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr Vec2 centerAnchor{0.5f, 0.5f};

class Widget {
public:
    static constexpr std::string_view kind = "widget";

    explicit Widget(Canvas& canvas) : canvas_(canvas) {}
    Widget(const Widget&) = delete;
    Widget& operator=(const Widget&) = delete;
    virtual ~Widget();

    Canvas& canvas() const { return canvas_; }

    // The tree

    const std::string& name() const { return name_; }
    Widget& setName(std::string_view name) { return set(name_, name); }
    int tag() const { return tag_; }
    Widget& setTag(int tag) { return set(tag_, tag); }

    Widget* parent() const { return parent_; }
    std::span<const std::unique_ptr<Widget>> children() const { return children_; }

    /// Makes a widget and adds it over the other children: `add<Label>("Hello", 24)`.
    template <class Kind = Widget, class... Arguments>
    Kind& add(Arguments&&... arguments) {
        return adopt(std::make_unique<Kind>(canvas_, std::forward<Arguments>(arguments)...));
    }

    template <class Kind>
    Kind& adopt(std::unique_ptr<Kind> child) {
        Kind& adopted = *child;
        append(std::move(child));
        return adopted;
    }

    /// Takes the widget out of its parent and stops its actions. It lives until the frame ends, so that a handler may
    /// remove its own widget.
    void remove();
    void removeChildren();

    /// Moves the widget over, or under, all its siblings.
    void bringToFront();
    void sendToBack();

    /// The child of that name, or null. It never looks deeper: names repeat under different parents.
    Widget* child(std::string_view name) const;

    /// The widget that a path of names leads to ("node_end/btn_next"), or null.
    Widget* descend(std::string_view path) const;

    /// The same for a widget that has to be there: throws `WidgetNotFound`, naming the layout and the path.
    template <class Kind = Widget>
    Kind& find(std::string_view path) const {
        if (auto* found = dynamic_cast<Kind*>(descend(path))) return *found;
        throwNotFound(path, Kind::kind);
    }

    /// Where the widget is, for messages: its layout, then the names that lead down to it.
    virtual std::string address() const;

    // Place

    /// Where the anchor point lies, from the parent's lower-left corner.
    Vec2 position() const { return position_; }
    Widget& setPosition(Vec2 position) { return set(position_, position); }

    /// The point that is placed, scaled about and turned about, in fractions of the size.
    Vec2 anchor() const { return anchor_; }
    Widget& setAnchor(Vec2 anchor) { return set(anchor_, anchor); }

    Vec2 size() const { return size_; }
    Widget& setSize(Vec2 size) { return set(size_, size); }

    /// A negative scale mirrors the widget and its children about the anchor point.
    Vec2 scale() const { return scale_; }
    Widget& setScale(Vec2 scale) { return set(scale_, scale); }
    Widget& setScale(float scale) { return setScale({scale, scale}); }

    /// Degrees, clockwise. Equal skews are a rotation.
    Vec2 skew() const { return skew_; }
    Widget& setSkew(Vec2 skew) { return set(skew_, skew); }
    Widget& setRotation(float degrees) { return setSkew({degrees, degrees}); }

    /// From the widget's own coordinates, which start at its lower-left corner, to the canvas's.
    Transform toCanvas() const;
    Rect boundsOnCanvas() const { return toCanvas()(Rect::at({}, size_)); }

    // Look; all of it holds for the children too

    bool visible() const { return visible_; }
    Widget& setVisible(bool visible) { return set(visible_, visible); }

    /// Whether the widget is on the canvas, and neither it nor any ancestor is hidden.
    bool shown() const;

    float opacity() const { return opacity_; }
    Widget& setOpacity(float opacity) { return set(opacity_, std::clamp(opacity, 0.0f, 1.0f)); }

    /// Multiplies every colour; grey dims.
    Color tint() const { return tint_; }
    Widget& setTint(Color tint) { return set(tint_, tint); }

    /// Draws with one of the shader manager's programs; null goes back to the plain one.
    Widget& setShading(std::shared_ptr<const Shading> shading) { return set(shading_, std::move(shading)); }

    // Touch

    /// A touch-enabled widget takes the touches within its rectangle, so that they reach nothing under it.
    bool touchEnabled() const { return touchEnabled_; }
    Widget& setTouchEnabled(bool enabled) { return set(touchEnabled_, enabled); }

    /// Enables touch, and calls `handler` when a press that began on the widget also ends on it.
    Widget& onTap(Callback handler) { return set(onTap_, std::move(handler)).setTouchEnabled(true); }

    /// Enables touch, and calls `handler` with true when a press begins and with false when it ends, wherever and why.
    Widget& onHold(std::function<void(bool held)> handler) {
        return set(onHold_, std::move(handler)).setTouchEnabled(true);
    }

    /// Leaves the touches within a rectangle of the canvas to what lies under the widget.
    Widget& setTouchHole(Rect hole) { return set(touchHole_, hole); }

    /// Lets the widget hear of its touches, and then passes them on to what lies under it.
    Widget& setPassesTouchOn(bool passes) { return set(passesTouchOn_, passes); }

    /// Whether a press that began on the widget is on it now.
    bool pressed() const { return pressed_; }

    // Actions; they run until they end, are stopped, or the widget is removed

    /// Calls `step` in every frame with the progress, which ends at exactly 1, and then `done`.
    void animate(float seconds, std::function<void(float progress)> step, Callback done = {});
    void moveTo(Vec2 position, float seconds, Callback done = {});
    void fadeTo(float opacity, float seconds, Callback done = {});

    /// Calls `step` in every frame with a phase that runs from 0 to 1 again and again.
    void loop(float period, std::function<void(float phase)> step);

    void after(float seconds, Callback callback);

    /// A period of 0 is every frame.
    void every(float period, Callback callback);

    void stopActions();

protected:
    /// Draws the widget itself, under its children.
    virtual void paint(Painter& /*painter*/) const {}

    /// Draws over the children.
    virtual void paintOver(Painter& /*painter*/) const {}

    /// Where the children's coordinates start; and whether they are cut off, for eye and touch, at the widget's edges.
    virtual Vec2 childOrigin() const { return {}; }
    virtual bool clipsChildren() const { return false; }

    /// `point` is in the widget's own coordinates.
    virtual void tapped(Vec2 point);

private:
    friend class Canvas;
    friend class TouchRouter;

    template <class Member, class Value>
    Widget& set(Member& member, Value&& value) {
        member = std::forward<Value>(value);
        return *this;
    }

    void append(std::unique_ptr<Widget> child);
    std::vector<std::unique_ptr<Widget>>::iterator placeInParent() const;
    void stopActionsOfTree();
    [[noreturn]] void throwNotFound(std::string_view path, std::string_view wantedKind) const;
    Transform toParent() const { return Transform::place(anchor_ * size_, position_, scale_, skew_); }
    void paintTree(Painter& painter) const;

    Canvas& canvas_;
    Widget* parent_ = nullptr;
    std::vector<std::unique_ptr<Widget>> children_;
    std::string name_;
    int tag_ = 0;

    Vec2 position_;
    Vec2 anchor_;
    Vec2 size_;
    Vec2 scale_{1, 1};
    Vec2 skew_;

    bool visible_ = true;
    float opacity_ = 1;
    Color tint_;
    std::shared_ptr<const Shading> shading_;

    bool touchEnabled_ = false;
    bool passesTouchOn_ = false;
    bool pressed_ = false;
    Rect touchHole_;
    Callback onTap_;
    std::function<void(bool)> onHold_;
};

}  // namespace palace
