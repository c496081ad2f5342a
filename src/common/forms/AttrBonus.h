// One bonus of a fate, a star or a bigwig: "{1,2,1,1100}" is ATK +11 %, "{2,2}" all skills +2, "{3,1}" the active
// skill +1.
#pragma once

#include <variant>

#include "common/forms/AttrValueList.h"

namespace palace {

struct AllSkillLevels {
    int levels = 0;

    bool operator==(const AllSkillLevels&) const = default;
};

struct ActiveSkillLevels {
    int levels = 0;

    bool operator==(const ActiveSkillLevels&) const = default;
};

/// A column that may be empty is a `std::optional<AttrBonus>`.
struct AttrBonus {
    std::variant<AttrChange, AllSkillLevels, ActiveSkillLevels> effect;

    /// Null for a bonus to skills.
    const AttrChange* attrChange() const { return std::get_if<AttrChange>(&effect); }

    static AttrBonus read(BraceReader& reader);
    bool operator==(const AttrBonus&) const = default;
};

/// The block after the bonuses to attributes, applied as by `applyChanges`.
AttrBlock applyBonuses(const AttrBlock& block, const std::vector<AttrBonus>& bonuses);

}  // namespace palace
