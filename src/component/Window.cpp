/*
 * Builds a window's widgets under a canvas-sized holder, hands that holder to the screens, and
 * passes closing on to them while the window is open.
 */
#include "component/Window.h"

#include "component/Screens.h"
#include "ui/Image.h"

namespace palace {
namespace {

constexpr Color shadeColor{20, 8, 6, 150};
constexpr float fadeInSeconds = 0.12f;

}  // namespace

Window::Window(Screens& screens, std::string_view layoutPath, WindowKind kind) : screens_(screens), kind_(kind) {
    auto holder = std::make_unique<Widget>(screens.canvas());
    holder->setSize(canvasSize);
    if (kind != WindowKind::overlay) holder->onTap([this] { onTapBeside(); });
    // Added before the root, so that the shade lies beneath the dialog's own widgets.
    if (kind == WindowKind::dialog) shade_ = &holder->add<ColorFill>(shadeColor, canvasSize);
    root_ = layoutPath.empty() ? &holder->add() : &screens.addLayout(*holder, layoutPath);
    if (kind == WindowKind::dialog) root_->setOpacity(0).fadeTo(1, fadeInSeconds);
    holder_ = holder.get();
    // The base constructor already puts the window on the stack, before a derived constructor's
    // body has run.
    screens.push(*this, std::move(holder));
}

Window::~Window() {
    // Covers a window destroyed without being closed, as when a derived constructor throws after
    // the push.
    if (isOpen()) screens_.withdraw(*this);
}

void Window::close() {
    if (isOpen()) screens_.close(*this);
}

std::string Window::text(const Phrase& phrase, const std::vector<std::string>& values) const {
    return phrase.in(screens_.language(), values);
}

bool Window::onBack() {
    if (kind_ == WindowKind::page || kind_ == WindowKind::dialog) close();
    // A scene stays open but still takes the key, so it goes no further down.
    return kind_ != WindowKind::overlay;
}

}  // namespace palace
