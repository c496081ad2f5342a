/*
 * Reads a step's delays and turns its three sets of action columns into one timed list of cues,
 * from which the lock and the ending by tap are also worked out.
 */
#include "modules/guide/GuideStep.h"

#include <algorithm>

namespace palace {

GuideDelay GuideDelay::parse(std::string_view text) {
    const int milliseconds = text.empty() ? 0 : parseInteger(text);
    if (milliseconds < 0) reject("expected a delay of 0 or more, found ", milliseconds);
    return {std::chrono::milliseconds{milliseconds}};
}

std::optional<GuidePoint> GuideCue::point(ScreenShape shape) const {
    // On a wide screen a wide point wins even over the point that a FingerLoop carries itself.
    if (shape == ScreenShape::Wide && widePoint) return widePoint;
    if (const auto* loop = action.as<GuideAction::FingerLoop>()) return loop->point;
    return plainPoint;
}

std::vector<GuideCue> GuideStep::cues() const {
    std::vector<GuideCue> cues;
    if (anim1) cues.push_back({*anim1, anim1_p, ipx_anim1_p, anim1_delay.time, anim1_repeat});
    if (anim2) cues.push_back({*anim2, anim2_p, ipx_anim2_p, anim2_delay.time, anim2_repeat});
    if (anim3) cues.push_back({*anim3, anim3_p, ipx_anim3_p, anim3_delay.time, anim3_repeat});
    // A stable sort keeps cues of equal delay in column order, so anim1 starts before anim2.
    std::ranges::stable_sort(cues, {}, &GuideCue::delay);
    return cues;
}

bool GuideStep::locksAll() const {
    return !lock_target && std::ranges::any_of(cues(), [](const GuideCue& cue) {
        return cue.action.as<GuideAction::LockAll>() != nullptr;
    });
}

bool GuideStep::endsOnTap() const {
    return cond_end == guide_event::normal && std::ranges::any_of(cues(), &GuideAction::isHint, &GuideCue::action);
}

}  // namespace palace
