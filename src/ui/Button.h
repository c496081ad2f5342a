// An image that shows a second frame while it is pressed, with a title in its middle.
#pragma once

#include "ui/Image.h"
#include "ui/TextBlock.h"

namespace palace {

class Button : public Image {
public:
    static constexpr std::string_view kind = "button";

    /// Without a pressed frame of its own, the button darkens while it is pressed.
    Button(Canvas& canvas, std::string_view normalFrame, std::string_view pressedFrame = {});

    const std::string& pressedFrameName() const { return pressedFrameName_; }
    Button& setPressedFrame(std::string_view name);

    /// A title that is too wide for the button is set smaller.
    const std::string& title() const { return title_; }
    Button& setTitle(std::string_view title);
    float titleSize() const { return titleSize_; }
    Button& setTitleSize(float fontSize);
    Color titleColor() const { return titleColor_; }
    Button& setTitleColor(Color color);

    /// A selected button keeps its pressed look, as the chosen one of several does.
    bool selected() const { return selected_; }
    Button& setSelected(bool selected);

    /// A disabled button is pale. It still takes its taps, and does nothing with them.
    bool enabled() const { return enabled_; }
    Button& setEnabled(bool enabled);

protected:
    void paint(Painter& painter) const override;
    void tapped(Vec2 point) override;

private:
    void measureTitle() const;

    std::string pressedFrameName_;
    std::optional<Frame> pressedFrame_;
    std::string title_;
    float titleSize_ = 24;
    Color titleColor_;
    bool selected_ = false;
    bool enabled_ = true;

    // The title is set when it is first drawn at a width.
    mutable TextBlock titleBlock_;
    mutable std::optional<float> measuredAt_;
};

}  // namespace palace
