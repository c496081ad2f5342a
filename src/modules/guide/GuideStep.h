// One step of the tutorial guide: when it starts, where it lets the player tap, what it shows, and what ends it.
#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include "common/forms/CsvIdList.h"
#include "common/table/Rows.h"
#include "modules/activate/ConditionKey.h"
#include "modules/guide/GuideAction.h"

namespace palace {

PALACE_ID(TaskConditionId)

enum class ScreenShape { Plain, Wide };

/// When a step's turn comes. Its conditions must hold in any case.
enum class GuideStepType {
    AfterPrevious = 0,  // once the step written before it has ended
    OnConditions = 1,
    OnTrigger = 2,  // one of its conditions is a "trigger_"
};
constexpr CodeRange codeRange(GuideStepType) {
    return {0, 2};
}

/// Milliseconds from the start of the step. The empty text is no delay.
struct GuideDelay {
    std::chrono::milliseconds time{};

    static GuideDelay parse(std::string_view text);
};

/// One action of a step, with the columns that go with it.
struct GuideCue {
    GuideAction action;
    std::optional<GuidePoint> plainPoint;
    std::optional<GuidePoint> widePoint;
    std::chrono::milliseconds delay;
    bool repeats;  // until the step ends

    /// Where the action is shown.
    std::optional<GuidePoint> point(ScreenShape shape) const;
};

struct GuideStep {
    static constexpr std::string_view table = "guide_guide";

    GuideGroupId group;
    GuideStepId id;
    GuideStepType step_type;
    bool is_request;  // for the game on top
    ConditionKey cond1, cond2, cond3;
    CsvIdList<TaskConditionId> conds;
    TaskId task_id;  // the task that `conds` speak of
    std::optional<GuideRect> lock_target, ipx_lock_target;
    std::optional<GuideAction> anim1, anim2, anim3;
    std::optional<GuidePoint> anim1_p, anim2_p, anim3_p;
    std::optional<GuidePoint> ipx_anim1_p, ipx_anim2_p, ipx_anim3_p;
    GuideDelay anim1_delay, anim2_delay, anim3_delay;
    bool anim1_repeat, anim2_repeat, anim3_repeat;
    GuideEvent cond_end;
    std::string_view result;  // for the game on top

    /// The only place where a tap gets through; none for a step without a hole.
    std::optional<GuideRect> hole(ScreenShape shape) const {
        return shape == ScreenShape::Wide && ipx_lock_target ? ipx_lock_target : lock_target;
    }

    /// The actions in the order in which they start.
    std::vector<GuideCue> cues() const;

    /// Whether the step blocks every tap.
    bool locksAll() const;

    /// Whether a tap ends the step: one in its hole, or any tap if it has none.
    bool endsOnTap() const;

    static constexpr auto defines = &GuideStep::group;
    PALACE_COLUMNS(group, id, step_type, is_request, cond1, cond2, cond3, conds, task_id, lock_target, ipx_lock_target,
                   anim1, anim2, anim3, anim1_p, anim2_p, anim3_p, ipx_anim1_p, ipx_anim2_p, ipx_anim3_p, anim1_delay,
                   anim2_delay, anim3_delay, anim1_repeat, anim2_repeat, anim3_repeat, cond_end, result)
};

}  // namespace palace
