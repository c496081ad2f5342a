// An image that is uncovered from its left end, up to a percentage.
#pragma once

#include "ui/Image.h"

namespace palace {

class LoadingBar : public Image {
public:
    static constexpr std::string_view kind = "loading bar";

    LoadingBar(Canvas& canvas, std::string_view frameName) : Image(canvas, frameName) {}

    float percent() const { return percent_; }

    /// Held to 0 to 100.
    void setPercent(float percent) { percent_ = percent > 0 ? std::min(percent, 100.0f) : 0; }

protected:
    void paint(Painter& painter) const override {
        const float share = percent_ / 100;
        Frame filled = frame();
        if (!fit().insets) filled.texCoords.width *= share;  // A nine-slice bar keeps both its ends.
        painter.frame(filled, {size().x * share, size().y}, fit());
    }

private:
    float percent_ = 100;
};

}  // namespace palace
