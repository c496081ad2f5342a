// What the tables say of the attributes themselves: their weights in combat power, and how far elixirs can raise them.
#pragma once

#include <optional>

#include "common/Decimal.h"
#include "common/forms/Attributes.h"
#include "common/table/Rows.h"

namespace palace {

/// An attribute's weight in the combat power figure.
struct AttrFightRatio {
    static constexpr std::string_view table = "attr_fight_ratio";

    AttrId attr;
    Decimal ratio;

    PALACE_COLUMNS(attr, ratio)
};

/// The most that elixirs can add to a partner of one quality.
struct AttrSlotsMax : AttrColumns<int> {
    static constexpr std::string_view table = "attr_slots_attr_slots_max";

    Quality quality;

    PALACE_COLUMNS(quality, hp_max, atk, def, critrate, tenacity, hitrate, evasion)
};

class AttrData {
public:
    explicit AttrData(TableStore& tables);

    std::optional<Decimal> combatWeight(AttrId attr) const { return weights_.value(&AttrFightRatio::ratio, attr); }

    /// None for a quality without a row, and for an attribute that no elixir raises, such as Agility.
    std::optional<int> elixirCap(Quality quality, AttrId attr) const;

    void check(Findings& findings) const;

private:
    Rows<AttrFightRatio, &AttrFightRatio::attr> weights_;
    Rows<AttrSlotsMax, &AttrSlotsMax::quality> caps_;
};

}  // namespace palace
