// A box that a tap ticks and unticks.
#pragma once

#include "ui/Painter.h"
#include "ui/Widget.h"

namespace palace {

class CheckBox : public Widget {
public:
    static constexpr std::string_view kind = "check box";

    /// Background, selected background, disabled background, cross, disabled cross.
    using FrameNames = std::array<std::string, 5>;

    /// Starts unselected and enabled, with the size of its background, anchored at its centre.
    CheckBox(Canvas& canvas, const FrameNames& frames);

    bool selected() const { return selected_; }
    void setSelected(bool selected) { selected_ = selected; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    /// Does what a tap does, for a caption that can be tapped too.
    void toggle();

    /// Called when the player changes the state, but not by `setSelected`.
    void onChange(std::function<void(bool selected)> handler) { onChange_ = std::move(handler); }

protected:
    void paint(Painter& painter) const override;
    void tapped(Vec2 point) override;

private:
    enum Look { background, selectedBackground, disabledBackground, cross, disabledCross };

    std::array<Frame, 5> frames_;
    bool selected_ = false;
    bool enabled_ = true;
    std::function<void(bool)> onChange_;
};

}  // namespace palace
