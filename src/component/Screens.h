// All that the player sees, and the one thing that every controller is handed: the stack of windows on the canvas, the
// layouts and shaders to build them from, short messages, and the guide's events.
#pragma once

#include "common/forms/WindowLink.h"
#include "common/layout/LayoutModule.h"
#include "common/layout/ShaderManager.h"
#include "component/ShortMessage.h"
#include "component/Window.h"
#include "ui/Canvas.h"

namespace palace {

/// Work outside the screens whose results come later, such as a server's answers.
struct BackgroundWork {
    std::function<void()> deliver;  ///< Called in every frame.
    std::function<bool()> pending;
};

/// Its listener is called for as long as it is kept.
using Subscription = std::shared_ptr<const void>;

class Screens {
public:
    static constexpr float frameSeconds = 1.0f / 60;

    /// `packedArt` is the folder that the art packer filled.
    Screens(Platform platform, ContentFolder content, const std::filesystem::path& packedArt, Language language);
    ~Screens();

    Language language() const { return language_; }
    const ContentFolder& content() const { return content_; }
    const Platform& platform() const { return canvas_.platform(); }
    Canvas& canvas() { return canvas_; }
    ShaderManager& shaders() { return shaders_; }
    LayoutLoader& layouts() { return layouts_; }

    /// Builds a layout under `parent`, as for an entry of a list, and returns its root.
    Widget& addLayout(Widget& parent, std::string_view path);

    // Windows

    /// Opens `View(screens, arguments...)` on top.
    template <class View, class... Arguments>
    View& open(Arguments&&... arguments) {
        auto window = std::make_unique<View>(*this, std::forward<Arguments>(arguments)...);
        View& opened = *window;
        if constexpr (requires { View::viewName; })
            adopt(std::move(window), View::viewName);
        else
            adopt(std::move(window), {});
        return opened;
    }

    /// Opens a window by its name, in place of one of that name that is open already. If the gate refuses, its words
    /// are shown instead and the result is false. A name that nobody has registered opens an empty window frame.
    bool openView(const WindowLink& link);
    bool openView(ViewName name) { return openView(WindowLink{name, {}}); }

    /// The link's words last only for the call.
    using ViewFactory = std::function<std::unique_ptr<Window>(Screens& screens, const WindowLink& link)>;
    void registerView(ViewName name, ViewFactory factory);

    /// The gate gives the words that refuse a window, or none to let it open.
    using Gate = std::function<std::optional<std::string>(ViewName name)>;
    void setGate(Gate gate) { gate_ = std::move(gate); }

    /// Closes every page and dialog, back to the scene.
    void closeAll();

    /// The open windows from the bottom up, the overlays last.
    std::span<Window* const> windows() const { return stack_; }

    /// The uppermost window that is no overlay, or null.
    Window* top() const;

    /// The uppermost open window of that type, or null.
    template <class View>
    View* find() const {
        for (auto window = stack_.rbegin(); window != stack_.rend(); ++window)
            if (auto* found = dynamic_cast<View*>(*window)) return found;
        return nullptr;
    }

    // Messages and events

    /// Shows a line over everything for a few seconds, in place of the one before.
    void showMessage(std::string_view text) { message_.show(text); }
    void showMessage(const Phrase& phrase, const std::vector<std::string>& values = {}) {
        showMessage(phrase.in(language_, values));
    }

    /// The message that is being shown, or the empty text.
    std::string_view message() const { return message_.text(); }

    /// Tells every listener at once of a guide event, such as "guide_task_btn_go".
    void raise(std::string_view event);
    [[nodiscard]] Subscription listen(std::function<void(std::string_view event)> listener);

    /// Writes the screen as it stands, without a short message, into a PNG file. Throws `std::runtime_error`.
    void savePicture(const std::filesystem::path& file);

    // The frame

    void attach(BackgroundWork work) { work_.push_back(std::move(work)); }

    void handle(const InputEvent& event);

    /// One frame: delivers background work, lets time pass, and destroys what was closed or removed. It does not draw.
    void update(float seconds);

    /// Runs frames until nothing moves and no work is pending. Returns false if that does not come to pass.
    bool settle();

private:
    friend class Window;
    using Listener = std::function<void(std::string_view)>;

    void push(Window& window, std::unique_ptr<Widget> holder);
    void adopt(std::unique_ptr<Window> window, ViewName name);
    void close(Window& window);
    void closeEach(const std::function<bool(const Window&)>& chosen);
    void withdraw(Window& window);
    void arrange();
    void goBack();

    Language language_;
    ContentFolder content_;
    Canvas canvas_;
    LayoutLoader layouts_;
    ShaderManager shaders_;
    Widget& windowLayer_;
    Widget& overlayLayer_;
    ShortMessage& message_;

    std::map<std::string, ViewFactory, std::less<>> factories_;
    Gate gate_;
    std::vector<std::weak_ptr<const Listener>> listeners_;
    std::list<BackgroundWork> work_;
    int openedCount_ = 0;
    std::vector<Window*> stack_;
    std::vector<std::unique_ptr<Window>> owned_;  ///< The open windows, and those closed during this frame.
};

}  // namespace palace
