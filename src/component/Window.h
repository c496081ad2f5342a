// What every controller of a whole screen or a dialog derives from. `Screens::open` makes one.
#pragma once

#include "component/Phrase.h"
#include "ui/Widget.h"

namespace palace {

class Screens;

enum class WindowKind {
    scene,    ///< The ground of the stack: opening one closes all that was open. The back key leaves it alone.
    page,     ///< Fills the canvas, so that what lies below is not drawn.
    dialog,   ///< Dims what lies below, and blocks it.
    overlay,  ///< Lies above all other windows, and blocks only where its own widgets do.
};

/// A controller with a `static constexpr ViewName viewName` raises the guide's events of opening and closing.
class Window {
public:
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    virtual ~Window();

    WindowKind kind() const { return kind_; }

    /// The window's `ViewName`; empty if it has none.
    const std::string& name() const { return name_; }

    /// The root of the window's layout.
    Widget& root() const { return *root_; }

    template <class Kind = Widget>
    Kind& find(std::string_view path) const {
        return root_->find<Kind>(path);
    }

    /// Takes the window off the screen. It and its widgets live until the frame ends. Closing twice does nothing.
    void close();
    bool isOpen() const { return *open_; }

    /// Wraps a callback that may come after the window has closed, such as a server's answer: it is then dropped.
    template <class Function>
    auto whileOpen(Function function) const {
        return [open = open_, function = std::move(function)](auto&&... arguments) {
            if (*open) function(std::forward<decltype(arguments)>(arguments)...);
        };
    }

protected:
    /// Builds the layout and puts it on top. An empty path gives an empty root, for a window that has no layout.
    Window(Screens& screens, std::string_view layoutPath, WindowKind kind = WindowKind::dialog);

    Screens& screens() const { return screens_; }

    /// The phrase in the client's language.
    std::string text(const Phrase& phrase, const std::vector<std::string>& values = {}) const;

    /// Escape, or the phone's back key. Returns false to leave the key to the window below, as an overlay does; a page
    /// and a dialog close.
    virtual bool onBack();

    /// A tap that none of the window's widgets took.
    virtual void onTapBeside() {}

    /// The window has been closed, by whomever.
    virtual void onClosed() {}

    /// The window above this one has closed, and this one is on top again.
    virtual void onUncovered() {}

private:
    friend class Screens;

    Screens& screens_;
    WindowKind kind_;
    std::string name_;
    int serial_ = 0;  ///< Counts the windows in the order of their opening.
    std::shared_ptr<bool> open_ = std::make_shared<bool>(true);
    Widget* holder_ = nullptr;  ///< As large as the canvas; holds the shade and the root.
    Widget* shade_ = nullptr;
    Widget* root_ = nullptr;
};

}  // namespace palace
