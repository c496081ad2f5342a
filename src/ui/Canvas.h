// The design canvas of 1334 x 750 units with the widgets on it, fitted into a view of any size. It takes the player's
// input, lets time pass and draws; it has no loop and reads no clock, so a test drives it just as the client does.
#pragma once

#include "ui/Painter.h"
#include "ui/TouchRouter.h"
#include "ui/Widget.h"

namespace palace {

class TextInput;

inline constexpr PixelSize canvasPixels{1334, 750};
inline constexpr Vec2 canvasSize{canvasPixels.width, canvasPixels.height};
inline constexpr Vec2 canvasCenter = canvasSize / 2;

class Canvas {
public:
    /// `artFolder` holds the packed art, and `language` ("en", "zh") chooses its lettering.
    Canvas(Platform platform, const std::filesystem::path& artFolder, std::string_view language);
    Canvas(const Canvas&) = delete;
    ~Canvas();

    Widget& root() const { return *root_; }
    const Platform& platform() const { return platform_; }
    FrameLibrary& frames() { return frames_; }
    Actions& actions() { return actions_; }

    /// The view's size in pixels. The canvas keeps its shape in the middle of it.
    PixelSize view() const { return view_; }
    const Transform& toView() const { return toView_; }

    /// Seconds that have passed through `advance`.
    double time() const { return time_; }

    void handle(const InputEvent& event);

    /// Runs the actions for one frame.
    void advance(float seconds);

    /// Destroys the widgets that were removed during the frame.
    void endFrame();

    /// The picture as it stands now.
    const DrawList& paint();

    /// Puts the picture on the display, unless the display shows it already. Returns whether it drew.
    bool present();

    Bitmap capture() { return platform_.renderer.capture(paint()); }

    /// The input that takes what is typed, or null.
    TextInput* focus() const;
    void setFocus(TextInput* input);

private:
    friend class Widget;

    void keepUntilFrameEnds(std::unique_ptr<Widget> widget) { removed_.push_back(std::move(widget)); }
    void forget(const Widget& widget);

    void take(const PointerEvent& event);
    void take(const WheelEvent& event);
    void take(const KeyEvent& event);
    void take(const TextEvent& event);
    void take(const CompositionEvent& event);
    void take(const ViewEvent& event);
    void take(const QuitEvent& /*event*/) {}

    Vec2 fromView(Vec2 pixel) const { return toView_.source(pixel).value_or(Vec2{}); }
    void focusNextInput();

    Platform platform_;
    FrameLibrary frames_;
    Painter painter_;
    Actions actions_;
    TouchRouter touch_;
    Widget* focus_ = nullptr;
    PixelSize view_ = canvasPixels;
    Transform toView_;
    double time_ = 0;
    DrawList painted_;
    DrawList presented_;
    std::vector<std::unique_ptr<Widget>> removed_;
    std::unique_ptr<Widget> root_;
};

}  // namespace palace
