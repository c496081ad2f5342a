// What the head-change window offers: the head icons of the player's sex, and the rule of changing to one of them.
#pragma once

#include "common/HeadIconManager.h"
#include "common/Result.h"

namespace palace {

class RoleHeadIconData {
public:
    explicit RoleHeadIconData(TableStore& tables) : icons_(tables) {}

    /// In the order of the list.
    std::span<const HeadIcon> offered(Sex sex) const { return icons_.icons(sex); }

    /// The icon that the player wears after choosing `wanted`; an icon of the other sex's list, or of none, is not on
    /// offer.
    Result<HeadIconId> change(Sex sex, HeadIconId worn, HeadIconId wanted) const;

    void check(Findings& findings) const;

private:
    HeadIconManager icons_;
};

}  // namespace palace
