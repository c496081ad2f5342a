// What a guide step shows or asks of the game, such as "finger" or "talkStory_16", and the events that end a step.
#pragma once

#include <optional>
#include <string_view>
#include <variant>

#include "common/forms/Fields.h"
#include "common/forms/GuideTargets.h"
#include "common/forms/WindowLink.h"

namespace palace {

struct GuideAction {
    /// "closeAll", "closeAll_50": back to the main scene, and to that position of it.
    struct CloseAll {
        std::optional<int> scenePosition;
    };

    /// "finger": a tapping finger at the action's point.
    struct Finger {};

    /// "finger_loop_350,400,8": a circling finger at a point of its own.
    struct FingerLoop {
        GuidePoint point;
    };

    /// "bright_75,80": a highlight centred on the action's point.
    struct Bright {
        int width;
        int height;
    };

    /// "label_" and the text of the description bubble.
    struct Label {
        std::string_view text;
    };

    /// "talkStory_16", "talkStory_13_1". The whole talk is played either way.
    struct TalkStory {
        TalkId talk;
        int variant;  // 0 where none is written

        PALACE_FIELDS(talk, variant)
    };

    /// "battle_1000": a guide battle, which the game on top defines.
    struct Battle {
        int battle;
    };

    /// "openWin_ChargeLevelView"
    struct OpenWin {
        ViewName window;
    };

    /// "wait": shows nothing.
    struct Wait {};

    /// "lockAll": no tap reaches anything below the overlay.
    struct LockAll {};

    std::variant<Wait, CloseAll, Finger, FingerLoop, Bright, Label, TalkStory, Battle, OpenWin, LockAll> what;

    static GuideAction parse(std::string_view text);

    /// Null for an action of another kind.
    template <class Kind>
    const Kind* as() const {
        return std::get_if<Kind>(&what);
    }

    /// A finger or a description, which has run only when the player taps.
    bool isHint() const { return as<Finger>() || as<FingerLoop>() || as<Label>(); }

    PALACE_FIELDS(what)
};

/// What the screens raise: one of the names below, "guide_open_" or "guide_close_" and a window's name, or "guide_", a
/// screen area, '_' and a control.
using GuideEvent = std::string_view;

namespace guide_event {

inline constexpr GuideEvent normal = "normal";  // the guide's own, once a step's actions have run
inline constexpr GuideEvent talkFinished = "guide_storytalk_finish";
inline constexpr GuideEvent battleFinished = "guide_battle_finish";
inline constexpr GuideEvent taskCardTapped = "guide_task_btn_go";
inline constexpr GuideEvent recruitShown = "guide_servantreward_finish";  // the draw's rewards have been shown
inline constexpr GuideEvent npcTouched = "guide_npc_touch";

/// The controls that raise an event of their own when the player uses them, as "guide_" area '_' control.
inline constexpr GuideEvent controls[] = {
    "guide_dungeon_btn_start",    "guide_fashion_btn_jewelry",
    "guide_fashion_btn_item",     "guide_fashion_btn_make",
    "guide_official_btn_test",    taskCardTapped,
    "guide_courtyard_cook_add",   "guide_courtyard_cook_stop",
    "guide_courtyard_garden_sel", "guide_courtyard_garden_func_item_sel",
};

/// Whether some screen raises the event: one of the names above, or a window's "guide_open_" or "guide_close_".
bool isRaised(GuideEvent event);

/// Whether only the player's tap on a control raises it.
bool isControl(GuideEvent event);

}  // namespace guide_event

}  // namespace palace
