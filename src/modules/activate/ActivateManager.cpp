/*
 * Keeps the set of unlocks that hold for one player and answers from it. update brings the set in
 * line with the player's standing; the queries read the stored set, so their answers are as old as
 * the last update.
 */
#include "modules/activate/ActivateManager.h"

#include <algorithm>

namespace palace {

ActivateManager::ActivateManager(const ActivateData& data, const PlayerStanding& player, const GuideProgress& guide)
    : data_(data) {
    update(player, guide);
}

std::vector<const ActivateBase*> ActivateManager::update(const PlayerStanding& player, const GuideProgress& guide) {
    std::vector<const ActivateBase*> opened;
    for (const ActivateBase& unlock : data_.allUnlocks()) {
        // An unlock that stops holding leaves the set, so it is returned again if it comes to hold
        // later.
        if (!unlock.holds(player, guide))
            holding_.erase(unlock.id);
        else if (holding_.insert(unlock.id).second)
            opened.push_back(&unlock);
    }
    return opened;
}

std::optional<std::string_view> ActivateManager::forbidding(UnlockId id) const {
    const ActivateBase* unlock = data_.unlock(id);
    // An id without a row gives none, although holds is false for it.
    return unlock && !holds(id) ? std::optional(unlock->forbid) : std::nullopt;
}

std::optional<std::string_view> ActivateManager::forbidding(ViewName window) const {
    const ActivateBase* unlock = data_.unlockOfWindow(window);
    return unlock ? forbidding(unlock->id) : std::nullopt;
}

bool ActivateManager::hidesButton(std::string_view frame) const {
    return std::ranges::any_of(data_.barButtons(), [&](const ActivateBase& unlock) {
        return !holds(unlock.id) && unlock.icon.frame() == frame;
    });
}

}  // namespace palace
