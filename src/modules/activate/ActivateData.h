// The feature unlocks: when each feature opens, how it is announced, and which window it guards.
#pragma once

#include <variant>

#include "common/forms/GuideTargets.h"
#include "common/forms/ImageName.h"
#include "common/forms/WindowLink.h"
#include "common/table/Rows.h"
#include "modules/activate/ConditionKey.h"

namespace palace {

/// A place of the main screen's bottom bar, counted from the right.
enum class BottomBarSlot { Battle = 1, Friend, Ride, Cosmetic, Fashion, Gear, Hero };

/// Where the icon of an announcement goes.
struct UnlockPlace {
    /// "20": the main screen's activity icons.
    struct ActivityIcons {
        bool operator==(const ActivityIcons&) const = default;
    };

    std::variant<BottomBarSlot, ActivityIcons, GuidePoint> target;

    static UnlockPlace parse(std::string_view text);
    bool operator==(const UnlockPlace&) const = default;
};

struct ActivateBase {
    static constexpr std::string_view table = "activate_base";

    UnlockId id;
    ConditionKey cond1;
    ConditionKey cond2;
    std::string_view forbid;  // shown while the feature is locked
    ImageName icon;
    UnlockPlace outPos;
    bool hideBtn;  // the bar button whose frame is `icon` is hidden while the feature is locked

    bool holds(const PlayerStanding& player, const GuideProgress& guide) const {
        return cond1.holds(player, guide) && cond2.holds(player, guide);
    }

    static constexpr auto defines = &ActivateBase::id;
    PALACE_COLUMNS(id, cond1, cond2, forbid, icon, outPos, hideBtn)
};

struct ActivateWin {
    static constexpr std::string_view table = "activate_win";

    ViewName win;  // empty for a feature without a window of its own
    UnlockId id;

    PALACE_COLUMNS(win, id)
};

class ActivateData {
public:
    explicit ActivateData(TableStore& tables);

    const ActivateBase* unlock(UnlockId id) const { return unlocks_.find(id); }
    std::span<const ActivateBase> allUnlocks() const { return unlocks_.all(); }

    /// Null for a window that no unlock guards.
    const ActivateBase* unlockOfWindow(ViewName window) const;

    /// The unlocks that stand for a button of the bottom bar.
    RowGroup<ActivateBase> barButtons() const { return byHiding_.group(true); }

    void check(Findings& findings) const;

private:
    Rows<ActivateBase, &ActivateBase::id> unlocks_;
    RowGroups<ActivateBase, &ActivateBase::hideBtn> byHiding_;
    RowGroups<ActivateWin, &ActivateWin::win> windows_;
};

}  // namespace palace
