/*
 * Keeps the widget tree and carries calls along it. A parent owns its children in children_, whose
 * order is the painting order, back to front; parent_ points back and is null after removal.
 * Transforms and visibility are worked out by walking up, painting by walking down with the
 * inherited state in the painter. Timed changes are handed to the canvas as actions under the
 * widget's name, and removal stops those of the whole subtree.
 */
#include "ui/Widget.h"

#include "ui/Canvas.h"

namespace palace {

Widget::~Widget() {
    canvas_.forget(*this);
}

void Widget::append(std::unique_ptr<Widget> child) {
    child->parent_ = this;
    children_.push_back(std::move(child));
}

std::vector<std::unique_ptr<Widget>>::iterator Widget::placeInParent() const {
    return std::ranges::find(parent_->children_, this, &std::unique_ptr<Widget>::get);
}

void Widget::remove() {
    if (!parent_) return;
    const auto place = placeInParent();
    // Ownership leaves the slot before it is erased, so erasing does not destroy this object,
    // whose members are still used below.
    canvas_.keepUntilFrameEnds(std::move(*place));
    parent_->children_.erase(place);
    parent_ = nullptr;
    stopActionsOfTree();
}

void Widget::removeChildren() {
    while (!children_.empty()) children_.back()->remove();
}

void Widget::bringToFront() {
    // With children A, B, C, bringing A forward gives B, C, A; the others keep their order.
    if (parent_) std::rotate(placeInParent(), placeInParent() + 1, parent_->children_.end());
}

void Widget::sendToBack() {
    if (parent_) std::rotate(parent_->children_.begin(), placeInParent(), placeInParent() + 1);
}

Widget* Widget::child(std::string_view name) const {
    for (const auto& child : children_)
        if (child->name_ == name) return child.get();
    return nullptr;
}

Widget* Widget::descend(std::string_view path) const {
    // For "panel/title" this finds panel here, then title within it; a missing part yields null.
    const std::size_t slash = path.find('/');
    Widget* next = child(path.substr(0, slash));
    return next && slash != path.npos ? next->descend(path.substr(slash + 1)) : next;
}

void Widget::throwNotFound(std::string_view path, std::string_view wantedKind) const {
    throw WidgetNotFound(address() + ": no " + std::string(wantedKind) + " at " + std::string(path));
}

std::string Widget::address() const {
    return parent_ ? parent_->address() + " > " + name_ : name_;
}

Transform Widget::toCanvas() const {
    // Read from right to left: to the parent's child space, by childOrigin to the parent's own
    // space, then on to the canvas.
    return parent_ ? parent_->toCanvas() * Transform::shift(parent_->childOrigin()) * toParent() : toParent();
}

bool Widget::shown() const {
    // A removed widget has no parent and is not the root, so its whole subtree counts as not
    // shown.
    return visible_ && (parent_ ? parent_->shown() : this == &canvas_.root());
}

void Widget::tapped(Vec2 /*point*/) {
    if (const Callback handler = onTap_) handler();  // A copy, since the handler may set another.
}

void Widget::animate(float seconds, std::function<void(float)> step, Callback done) {
    canvas_.actions().start({this, seconds, false, std::move(step), std::move(done)});
}

void Widget::moveTo(Vec2 position, float seconds, Callback done) {
    // The start is captured now, so the move runs from where the widget stands at the call.
    const auto step = [this, from = position_, position](float progress) {
        const float eased = easeInOut(progress);
        position_ = {std::lerp(from.x, position.x, eased), std::lerp(from.y, position.y, eased)};
    };
    animate(seconds, step, std::move(done));
}

void Widget::fadeTo(float opacity, float seconds, Callback done) {
    const auto step = [this, from = opacity_, opacity](float progress) {
        setOpacity(std::lerp(from, opacity, progress));
    };
    animate(seconds, step, std::move(done));
}

void Widget::loop(float period, std::function<void(float)> step) {
    canvas_.actions().start({this, period, true, std::move(step), {}});
}

void Widget::after(float seconds, Callback callback) {
    canvas_.actions().start({this, seconds, false, {}, std::move(callback)});
}

void Widget::every(float period, Callback callback) {
    canvas_.actions().start({this, period, true, {}, std::move(callback)});
}

void Widget::stopActions() {
    canvas_.actions().stop(*this);
}

void Widget::stopActionsOfTree() {
    stopActions();
    for (const auto& child : children_) child->stopActionsOfTree();
}

void Widget::paintTree(Painter& painter) const {
    if (!visible_ || opacity_ == 0) return;
    const Painter::State outer = painter.state;
    const Transform toView = outer.toView * toParent();
    painter.state.toView = toView;
    // Opacity goes into the alpha of the tint that children inherit, so a fade covers the subtree.
    // An opacity of 0.5 gives 128.
    painter.state.tint = outer.tint * tint_ * Color{.a = static_cast<std::uint8_t>(std::lround(opacity_ * 255))};
    if (shading_) painter.state.shading = shading_;
    // Must follow the change of toView, through which clipTo maps the rectangle.
    if (clipsChildren()) painter.clipTo(Rect::at({}, size_));

    paint(painter);
    // Only the children are shifted; paintOver draws in the widget's own space again, so a scroll
    // thumb does not move with the content.
    painter.state.toView = toView * Transform::shift(childOrigin());
    for (const auto& child : children_) child->paintTree(painter);
    painter.state.toView = toView;
    paintOver(painter);
    // The next sibling starts from the parent's state, whatever this subtree changed.
    painter.state = outer;
}

}  // namespace palace
