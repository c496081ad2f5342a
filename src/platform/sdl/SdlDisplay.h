// The client's window with its OpenGL ES 2 context, and the events that reach it.
#pragma once

#include <memory>
#include <optional>

#include "platform/Input.h"

struct SDL_Window;
union SDL_Event;

namespace palace {

class SdlDisplay final : public Keyboard {
public:
    enum class Mode { window, offscreen };

    /// Throws `std::runtime_error` if there is no way to draw at all.
    SdlDisplay(PixelSize size, Mode mode);

    /// False when drawing offscreen, which is also what `Mode::window` falls back to without a display.
    bool visible() const;

    PixelSize size() const;

    /// The next event that means something to the client; none if all have been taken.
    std::optional<InputEvent> nextEvent();

    /// Shows what has been drawn.
    void swap();

    void startTyping(Rect field) override;
    void stopTyping() override;
    std::string clipboard() override;
    bool setClipboard(std::string_view text) override;

private:
    struct VideoSystem {
        explicit VideoSystem(Mode mode);
        VideoSystem(const VideoSystem&) = delete;
        ~VideoSystem();
    };

    std::optional<InputEvent> translate(const SDL_Event& event) const;
    Vec2 toPixels(int x, int y) const;
    float pixelsPerPoint() const;

    VideoSystem video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
};

}  // namespace palace
