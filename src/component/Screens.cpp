/*
 * Keeps the open windows in a stack, with overlays above the rest, and decides which of them are
 * seen, closed and told of it. Opening puts a window on the stack and closing takes it off at
 * once, but the object lives on in owned_ until the next update destroys it. Input goes to the
 * canvas, except the back key, which is offered to the windows from the top down. The update
 * delivers finished background work, advances the canvas and then clears away closed windows.
 */
#include "component/Screens.h"

#include <chrono>
#include <thread>
#include <utility>

#include "component/WindowFrame.h"
#include "ui/TextInput.h"

namespace palace {
namespace {

using namespace std::chrono_literals;

constexpr int mostFramesToSettle = 60 * 60;
constexpr auto longestWaitForWork = 60s;

bool isOverlay(const Window* window) {
    return window->kind() == WindowKind::overlay;
}

}  // namespace

Screens::Screens(Platform platform, ContentFolder content, const std::filesystem::path& packedArt, Language language)
    : language_(language),
      content_(std::move(content)),
      canvas_(std::move(platform), packedArt, languageCode(language)),
      layouts_(content_),
      shaders_(canvas_.platform(), content_),
      windowLayer_(canvas_.root().add()),
      overlayLayer_(canvas_.root().add()),
      message_(canvas_.root().add<ShortMessage>()) {}

// Windows are taken off without onClosed or events, then destroyed from the newest to the oldest
// while the canvas still exists.
Screens::~Screens() {
    while (!stack_.empty()) withdraw(*stack_.back());
    while (!owned_.empty()) owned_.pop_back();
}

Widget& Screens::addLayout(Widget& parent, std::string_view path) {
    LayoutResult result = layouts_.load(path).create(canvas_);
    // The reference is taken first, since the result is moved into the call.
    const LayoutExtend& extend = *result.extend;
    return extend.attach(std::move(result), parent);
}

void Screens::push(Window& window, std::unique_ptr<Widget> holder) {
    window.serial_ = ++openedCount_;
    const bool overlay = isOverlay(&window);
    (overlay ? overlayLayer_ : windowLayer_).adopt(std::move(holder));
    // A window that is no overlay goes just below the first overlay: opening C over A, B and
    // overlay O gives A, B, C, O. The overlays thus stay together at the end of the stack.
    stack_.insert(overlay ? stack_.end() : std::ranges::find_if(stack_, isOverlay), &window);
    if (!overlay) canvas_.setFocus(nullptr);
    arrange();
}

void Screens::adopt(std::unique_ptr<Window> window, ViewName name) {
    Window& opened = *owned_.emplace_back(std::move(window));
    opened.name_ = name;
    // A window may close while it is being constructed, before it has a name, so closeEach could
    // not raise its event; it is raised below instead. The state is taken before the open event,
    // because a listener that closes the window then has closeEach raise it, and it would come
    // twice.
    const bool closedWhileOpening = !opened.isOpen();
    // A new scene clears away what was opened before it, overlays too. Windows that the scene
    // opened while being constructed have later serials and stay.
    if (opened.kind() == WindowKind::scene && opened.isOpen())
        closeEach([&](const Window& other) { return other.serial_ < opened.serial_; });
    if (name.empty()) return;
    raise(concat("guide_open_", opened.name_));
    if (closedWhileOpening) raise(concat("guide_close_", opened.name_));
}

bool Screens::openView(const WindowLink& link) {
    // Without a gate every view may open. A refusal is shown as a message, and nothing is closed.
    if (const auto refusal = gate_ ? gate_(link.view) : std::nullopt) {
        showMessage(*refusal);
        return false;
    }
    // A view opened again replaces its earlier window. An open scene is left here, as a new scene
    // closes it in adopt once it stands.
    closeEach([&](const Window& window) { return window.name() == link.view && window.kind() != WindowKind::scene; });
    const auto registered = factories_.find(link.view);
    adopt(registered != factories_.end() ? registered->second(*this, link)
                                         : std::make_unique<AbsentView>(*this, link.view),
          link.view);
    return true;
}

void Screens::registerView(ViewName name, ViewFactory factory) {
    factories_[std::string(name)] = std::move(factory);
}

void Screens::closeAll() {
    closeEach(
        [](const Window& window) { return window.kind() == WindowKind::page || window.kind() == WindowKind::dialog; });
}

void Screens::closeEach(const std::function<bool(const Window&)>& chosen) {
    // Closing may open and close others, so go by a copy. All of them are off the screen before any hears of it.
    std::vector<Window*> closing;
    // From the top down, which is also the order in which they hear of it.
    std::copy_if(stack_.rbegin(), stack_.rend(), std::back_inserter(closing),
                 [&](Window* window) { return chosen(*window); });
    const Window* formerTop = top();
    for (Window* window : closing) withdraw(*window);
    // Null if the top has not changed, as when just an overlay closes or a window beneath the top.
    Window* uncovered = top() == formerTop ? nullptr : top();

    for (Window* window : closing) {
        window->onClosed();
        if (!window->name().empty()) raise(concat("guide_close_", window->name()));
    }
    // Asked again, because the calls above may have opened or closed windows. If B closes over A,
    // A is told, unless B's onClosed has opened C on top.
    if (uncovered && uncovered == top()) uncovered->onUncovered();
}

void Screens::close(Window& window) {
    closeEach([&](const Window& open) { return &open == &window; });
}

// Does not destroy the window, so closeEach can still call it afterwards.
void Screens::withdraw(Window& window) {
    *window.open_ = false;
    window.holder_->remove();
    std::erase(stack_, &window);
    arrange();
}

void Screens::arrange() {
    bool covered = false;
    bool dimmed = false;  // One shade is enough, under the uppermost dialog.
    // Goes from the top down. A scene or page hides whatever lies under it, while dialogs and
    // overlays leave it visible. With two shaded dialogs over a page, the upper shade shows, the
    // lower does not, and the page is still seen.
    for (auto place = stack_.rbegin(); place != stack_.rend(); ++place) {
        const Window& window = **place;
        window.holder_->setVisible(!covered);
        if (window.shade_) window.shade_->setVisible(!std::exchange(dimmed, true));
        covered |= window.kind() == WindowKind::scene || window.kind() == WindowKind::page;
    }
}

Window* Screens::top() const {
    const auto found = std::find_if_not(stack_.rbegin(), stack_.rend(), isOverlay);
    return found == stack_.rend() ? nullptr : *found;
}

void Screens::raise(std::string_view event) {
    std::erase_if(listeners_, [](const auto& listener) { return listener.expired(); });
    // Goes by a copy, since a listener may subscribe another during the call. The lock keeps a
    // listener alive while it runs, and one dropped earlier in the round is passed over.
    for (const auto& subscribed : std::vector(listeners_))
        if (const auto listener = subscribed.lock()) (*listener)(event);
}

Subscription Screens::listen(Listener listener) {
    auto kept = std::make_shared<const Listener>(std::move(listener));
    // The list does not keep the listener alive: it hears events as long as the caller holds the
    // returned subscription.
    listeners_.push_back(kept);
    return kept;
}

void Screens::savePicture(const std::filesystem::path& file) {
    const bool messageShown = message_.visible();
    // Hidden just while the picture is painted, so that a passing message is not in it, then put
    // back as it was.
    message_.setVisible(false);
    const DrawList& picture = canvas_.paint();
    message_.setVisible(messageShown);
    platform().images.save(platform().renderer.capture(picture), file);
}

void Screens::handle(const InputEvent& event) {
    const auto* key = std::get_if<KeyEvent>(&event);
    // While text is being composed, the back key belongs to the input and goes to the canvas.
    const bool composing = canvas_.focus() && canvas_.focus()->composing();
    if (key && key->key == KeyCode::back && !composing)
        goBack();
    else
        canvas_.handle(event);
}

void Screens::goBack() {
    // A copy, since onBack may change the stack. Windows closed meanwhile are skipped, and the
    // first that takes the key ends the search.
    const std::vector fromTop(stack_.rbegin(), stack_.rend());
    for (Window* window : fromTop)
        if (window->isOpen() && window->onBack()) return;
}

void Screens::update(float seconds) {
    for (const BackgroundWork& work : work_) work.deliver();
    canvas_.advance(seconds);
    // Windows go before widgets, since a controller may use its widgets to the last.
    const auto isClosed = [](const auto& window) { return !window->isOpen(); };
    // The search starts afresh after each removal, because a window's destructor may change the
    // list.
    for (auto closed = std::ranges::find_if(owned_, isClosed); closed != owned_.end();
         closed = std::ranges::find_if(owned_, isClosed)) {
        // Moved out first, so that the window is destroyed at the end of the turn, when the list
        // is whole again.
        const std::unique_ptr<Window> last = std::move(*closed);
        owned_.erase(closed);
    }
    canvas_.endFrame();
}

bool Screens::settle() {
    const auto deadline = std::chrono::steady_clock::now() + longestWaitForWork;
    for (int frame = 0; frame < mostFramesToSettle; ++frame) {
        // The clock stands still while work is awaited, so that a slow machine sees the same frames as a fast one.
        while (std::ranges::any_of(work_, [](const BackgroundWork& work) { return work.pending(); })) {
            // The deadline is looked at only while work is pending; motion without work is bounded
            // by the count of frames.
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(1ms);
            update(0);
        }
        // At least one frame runs before the screen counts as still, so that motion which starts
        // in it is seen.
        if (frame > 0 && !canvas_.actions().inMotion()) return true;
        update(frameSeconds);
    }
    return false;
}

}  // namespace palace
