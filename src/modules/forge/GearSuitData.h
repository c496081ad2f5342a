// Suits: the bonuses that a hero earns by wearing several pieces of one suit.
#pragma once

#include <span>
#include <vector>

#include "common/forms/AttrValueList.h"
#include "common/table/Rows.h"
#include "modules/forge/GearData.h"

namespace palace {

/// The bonus of wearing `num` pieces of a suit.
struct EqmSuit {
    static constexpr std::string_view table = "eqm_suit";

    SuitId id;
    int num;
    AttrValueList attr;  // flat amounts only
    std::string_view name;

    static constexpr auto defines = &EqmSuit::id;
    PALACE_COLUMNS(id, num, attr, name)
};

class GearSuitData {
public:
    explicit GearSuitData(TableStore& tables);

    /// The row of exactly this many pieces; none for suit 0 and below two pieces.
    const EqmSuit* bonus(SuitId suit, int worn) const { return bonuses_.find(suit, worn); }
    std::optional<std::string_view> name(SuitId suit) const;

    /// Every bonus that a hero's worn pieces earn: for each suit, those of the number of its pieces worn and of every
    /// smaller number, which add up. A piece worn twice counts once.
    std::vector<const EqmSuit*> bonusesOf(std::span<const ItemId> worn) const;
    AttrBlock attributesOf(std::span<const ItemId> worn) const;

    void check(Findings& findings) const;

private:
    GearData gear_;
    Rows<EqmSuit, &EqmSuit::id, &EqmSuit::num> bonuses_;
};

}  // namespace palace
