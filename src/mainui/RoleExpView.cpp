/*
 * Builds an experience bar under the item's anchor and shows progress both as words and as a fill.
 * The constructor makes the bar once and keeps a reference to its fill; show then sets label and
 * fill together.
 */
#include "mainui/RoleExpView.h"

#include "mainui/MainUIConstants.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/LoadingBar.h"

namespace palace {
namespace {

constexpr float fillMargin = 3;

LoadingBar& addBar(Widget& root) {
    auto& anchor = root.find("node_bar");
    anchor.setPosition(mainui::expBarPlace);
    auto& track = anchor.add<Image>("res/mainui_exp_track.png");
    track.setAnchor({}).setSize(mainui::expBarSize);
    auto& fill = anchor.add<LoadingBar>("res/mainui_exp_fill.png");
    fill.setAnchor({}).setPosition({fillMargin, fillMargin});
    // The margin is left free on both sides, so the fill is 6 narrower and 6 lower than the track.
    fill.setSize(mainui::expBarSize - Vec2{2 * fillMargin, 2 * fillMargin});
    return fill;
}

}  // namespace

RoleExpView::RoleExpView(Widget& root) : root_(root), fill_(addBar(root)) {
    // The words stand on the bar, which reaches under them.
    root.find("lb_exp").bringToFront();
    root.find("lb_exp").setPosition(mainui::expBarPlace + Vec2{10, mainui::expBarSize.y / 2});
}

void RoleExpView::show(std::int64_t held, std::optional<std::int64_t> needed) {
    auto& words = root_.find<Label>("lb_exp");
    // A need of zero or less counts as no next level, which also keeps zero out of the division.
    // Holding 50 of 200 gives "50/200" and 25 percent.
    if (needed && *needed > 0) {
        words.setText(std::to_string(held) + "/" + std::to_string(*needed));
        fill_.setPercent(100.0f * static_cast<float>(held) / static_cast<float>(*needed));
    } else {
        words.setText(std::to_string(held));
        fill_.setPercent(100);
    }
}

float RoleExpView::percent() const {
    return fill_.percent();
}

}  // namespace palace
