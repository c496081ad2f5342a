/*
 * Ties the widget tree to the platform. Events enter through `handle`: pointers and the wheel go
 * to the touch router, keys and text to the focused input, and a new view size resets the mapping
 * from canvas to view. `advance` moves the actions on, `endFrame` frees removed widgets, and
 * `present` paints the tree and passes on a changed picture. Actions and focus refer to widgets by
 * bare pointer, which `forget` clears.
 */
#include "ui/Canvas.h"

#include <utility>

#include "ui/TextInput.h"

namespace palace {
namespace {

constexpr Color surround{28, 12, 12};

/// The inputs that are shown and lie under nothing that takes touches, in drawing order.
void collectReachableInputs(Widget& widget, std::vector<TextInput*>& inputs) {
    if (auto* input = dynamic_cast<TextInput*>(&widget)) {
        // The center stands for the whole input: one that is covered there is left out, even if
        // its edges show.
        const auto reached = TouchRouter::widgetsAt(widget.canvas().root(), input->boundsOnCanvas().center());
        if (std::ranges::count(reached, input) > 0) inputs.push_back(input);
    }
    for (const auto& child : widget.children()) collectReachableInputs(*child, inputs);
}

}  // namespace

Canvas::Canvas(Platform platform, const std::filesystem::path& artFolder, std::string_view language)
    : platform_(std::move(platform)),
      frames_(platform_, artFolder, language),
      painter_(platform_),
      root_(std::make_unique<Widget>(*this)) {
    root_->setName("canvas").setSize(canvasSize);
}

Canvas::~Canvas() = default;

void Canvas::handle(const InputEvent& event) {
    // The input may have been hidden since the last event, and must not receive this one.
    if (focus_ && !focus_->shown()) setFocus(nullptr);
    std::visit([this](const auto& alternative) { take(alternative); }, event);
}

void Canvas::take(const PointerEvent& event) {
    const Vec2 point = fromView(event.position);
    switch (event.phase) {
        case PointerEvent::Phase::down:
            // Focus is dropped before the press is routed, so that an input focused by this very
            // press keeps it.
            if (focus_ && !focus_->boundsOnCanvas().contains(point)) setFocus(nullptr);
            return touch_.press(*root_, point);
        case PointerEvent::Phase::move: return touch_.move(*root_, point);
        case PointerEvent::Phase::up: return touch_.release(*root_, point);
        case PointerEvent::Phase::cancel: return touch_.cancel();
    }
}

void Canvas::take(const WheelEvent& event) {
    touch_.wheel(*root_, fromView(event.position), event.notches);
}

void Canvas::take(const KeyEvent& event) {
    if (event.key == KeyCode::tab)
        focusNextInput();
    else if (focus_)
        focus()->press(event.key);
}

void Canvas::take(const TextEvent& event) {
    if (focus_) focus()->type(event.text);
}

void Canvas::take(const CompositionEvent& event) {
    if (focus_) focus()->compose(event.text);
}

void Canvas::take(const ViewEvent& event) {
    // A side of at least 1 keeps the scale above zero when the view is reported as empty.
    view_ = {std::max(event.size.width, 1), std::max(event.size.height, 1)};
    const Vec2 room{static_cast<float>(view_.width), static_cast<float>(view_.height)};
    // The smaller ratio fits the whole canvas: with 2 across and 1.5 down, the scale is 1.5, and
    // the width left over is split into two equal margins.
    const float scale = std::min(room.x / canvasSize.x, room.y / canvasSize.y);
    const Vec2 margin = (room - canvasSize * scale) / 2;
    toView_ = {{scale, 0}, {0, scale}, {std::round(margin.x), std::round(margin.y)}};
    presented_.view = {};  // Whatever the display showed is gone.
}

void Canvas::advance(float seconds) {
    time_ += seconds;
    actions_.advance(seconds);
}

// The list of removed widgets is moved out before it is cleared, so widgets removed during that
// destruction land in a fresh list, and the loop goes on until none are left.
void Canvas::endFrame() {
    if (focus_ && !focus_->shown()) setFocus(nullptr);
    while (!removed_.empty()) std::exchange(removed_, {}).clear();
}

// The result refers to `painted_`, which the next call overwrites.
const DrawList& Canvas::paint() {
    painter_.begin(toView_, Rect::at({}, canvasSize));
    root_->paintTree(painter_);
    painter_.end(painted_);
    painted_.view = view_;
    painted_.background = surround;
    return painted_;
}

bool Canvas::present() {
    if (paint() == presented_) return false;
    platform_.renderer.present(painted_);
    presented_ = painted_;
    return true;
}

TextInput* Canvas::focus() const {
    // The cast holds because `setFocus` takes nothing but a `TextInput`.
    return static_cast<TextInput*>(focus_);
}

void Canvas::setFocus(TextInput* input) {
    if (input == focus_) return;
    if (focus_) {
        // Clears the unfinished composition while `focus_` still names the old input. Typing then
        // stops even if another input follows, and starts again with that one's rectangle.
        focus()->compose("");
        platform_.keyboard.stopTyping();
    }
    focus_ = input;
    if (input) platform_.keyboard.startTyping(toView_(input->boundsOnCanvas()));
}

void Canvas::focusNextInput() {
    std::vector<TextInput*> inputs;
    collectReachableInputs(*root_, inputs);
    if (inputs.empty()) return;
    const auto current = std::ranges::find(inputs, focus());
    // After the last input comes the first again, which is also the choice when nothing has the
    // focus or the focused input is not reachable.
    setFocus(current == inputs.end() || current + 1 == inputs.end() ? inputs.front() : *(current + 1));
}

void Canvas::forget(const Widget& widget) {
    actions_.stop(widget);
    touch_.forget(widget);
    // `setFocus(nullptr)` would call `compose` on the widget; here its address is merely compared.
    if (focus_ != &widget) return;
    focus_ = nullptr;
    platform_.keyboard.stopTyping();
}

}  // namespace palace
