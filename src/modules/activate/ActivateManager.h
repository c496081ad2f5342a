// Which features are open to one player, and which have just come to be.
#pragma once

#include <optional>
#include <set>
#include <vector>

#include "modules/activate/ActivateData.h"

namespace palace {

class ActivateManager {
public:
    /// What holds already is taken as known, and is never announced.
    ActivateManager(const ActivateData& data, const PlayerStanding& player, const GuideProgress& guide);

    /// Tests every unlock again, and returns those that have come to hold, for the caller to announce.
    std::vector<const ActivateBase*> update(const PlayerStanding& player, const GuideProgress& guide);

    /// False for an id without a row.
    bool holds(UnlockId id) const { return holding_.contains(id); }

    /// What to tell a player who taps a locked feature; none while nothing forbids it.
    std::optional<std::string_view> forbidding(UnlockId id) const;

    /// What to show in place of a locked window; none if it may open.
    std::optional<std::string_view> forbidding(ViewName window) const;

    /// Whether the bar button with this frame, such as "res/i18n_anniu1_anwei.png", is still hidden.
    bool hidesButton(std::string_view frame) const;

private:
    const ActivateData& data_;
    std::set<UnlockId> holding_;
};

}  // namespace palace
