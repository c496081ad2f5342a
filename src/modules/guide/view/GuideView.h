// The tutorial guide's overlay: it shows the running step over every window, lets taps through its hole only, and
// offers a skip button. It reports taps and skips to the guide, which decides what they end.
#pragma once

#include "component/Window.h"
#include "modules/guide/GuideManager.h"

namespace palace {

class GuideView final : public Window {
public:
    /// How far a finger or a description keeps from the point that it shows.
    static constexpr float hintDistance = 48;

    explicit GuideView(Screens& screens, GuideManager& guide);

    /// Takes the step's hole or lock; shows none of its actions yet.
    void showStep(const GuideStep& step, ScreenShape shape);

    /// Shows a finger, a circling finger, a highlight or a description.
    void showCue(const GuideCue& cue, ScreenShape shape);

    /// No step runs: nothing is shown, and every tap reaches the screens.
    void clear();

    /// Where the skip button stands: in the lower left corner, unless a hole lies there.
    Vec2 skipPlace() const;

private:
    bool onBack() override { return false; }

    void showFinger(Vec2 point, const GuidePlacement& placement, bool repeats, bool circling);
    void showBright(Vec2 point, Vec2 size, bool repeats);
    void showLabel(std::string_view text, Vec2 point, const GuidePlacement& placement);
    void placeSkip(const std::optional<Rect>& hole);

    GuideManager& guide_;
    Widget& hints_;
    std::optional<Rect> hole_;  // of the running step  // the fingers and highlights of the running step
};

}  // namespace palace
