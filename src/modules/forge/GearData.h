// Gear pieces as heroes wear them: their slot and suit, their attributes at a quality and an enhancement level, and the
// Copper prices of enhancing a piece and of handing its enhancement on to another.
#pragma once

#include <span>
#include <vector>

#include "common/Bag.h"
#include "common/forms/AttrValueList.h"
#include "common/table/Rows.h"
#include "modules/item/ItemData.h"

namespace palace {

/// The eight attribute amounts of one piece at one quality. `eqm_base_attr` holds what the piece has, and
/// `eqm_reinforce_base` what one enhancement level adds to it before its band scales it.
struct EqmAttr : AttrColumns<int> {
    static constexpr std::string_view table = "eqm_base_attr";

    ItemId id;
    Quality quality;

    PALACE_COLUMNS(id, quality, hp_max, atk, def, aspd, hitrate, evasion, critrate, tenacity)
};

/// How much of an enhancement level's gain a level of the band adds.
struct EqmReinforceDecay {
    static constexpr std::string_view table = "eqm_reinforce_decay";

    int min_lev;
    int max_lev;  // included
    Rate grow_ratio;

    PALACE_COLUMNS(min_lev, max_lev, grow_ratio)
};

/// A Copper price by enhancement level: in `eqm_reinforce_cost` that of the step from the level to the next, 0 at the
/// top level; in `eqm_heir` that of handing the level on.
struct EqmLevelPrice {
    static constexpr std::string_view table = "eqm_reinforce_cost";

    int lev;
    int cost_coin;

    PALACE_COLUMNS(lev, cost_coin)
};

/// A bonus for a hero whose gear is all enhanced to `lev` or beyond.
struct EqmReinforceAll {
    static constexpr std::string_view table = "eqm_reinforce_all";

    int lev;
    AttrValueList attr;  // flat amounts only

    PALACE_COLUMNS(lev, attr)
};

/// The qualities that a piece can have: from its catalogue quality up through its quality steps.
struct QualitySpan {
    Quality lowest;
    Quality highest;

    constexpr bool holds(Quality quality) const { return lowest <= quality && quality <= highest; }
    bool operator==(const QualitySpan&) const = default;
};

/// What handing an enhancement on does: the receiving piece takes the giver's level, and the giver starts afresh.
struct HandOn {
    Exchange exchange;
    int giverLevel = 0;
    int receiverLevel = 0;

    bool operator==(const HandOn&) const = default;
};

class GearData {
public:
    /// A new piece is at this enhancement level; each level above it adds a gain.
    static constexpr int firstLevel = 1;

    explicit GearData(TableStore& tables);

    const ItemData& items() const { return items_; }
    const ItemEqm* piece(ItemId id) const { return items_.gear(id); }

    /// None for an item that is not a gear piece of the catalogue.
    std::optional<ItemType> slot(ItemId id) const;
    /// None for an item that is not a gear piece, or a piece of no suit.
    std::optional<SuitId> suit(ItemId id) const;

    const EqmAttr* baseAttributes(ItemId id, Quality quality) const { return base_.find(id, quality); }
    const EqmAttr* enhancementGain(ItemId id, Quality quality) const { return gains_.find(id, quality); }
    std::optional<QualitySpan> qualitySpan(ItemId id) const;

    /// None above level 200 and below 0.
    std::optional<Rate> growRatio(int level) const;

    /// What a piece gives at a quality and an enhancement level: its base attributes, and the gain of every level
    /// above the first scaled by that level's own band, summed exactly and rounded down once. So an attribute never
    /// falls as the level rises. None for a quality outside the piece's span or a level without a price row.
    std::optional<AttrBlock> attributes(ItemId id, Quality quality, int level) const;

    /// The Copper price of the step from this level to the next; none at the top level and at a level without a row.
    std::optional<int> stepPrice(int level) const;
    int highestLevel() const;

    /// The Copper of all steps from one level up to another; none for a level without a step on the way.
    std::optional<std::int64_t> enhancementPrice(int from, int to) const;

    /// Raising a piece at this level by one.
    Result<Exchange> enhance(int level, const Bag& bag) const;

    /// All tiers, lowest first.
    std::span<const EqmReinforceAll> allGearTiers() const { return tiers_.all(); }
    std::vector<const EqmReinforceAll*> tiersReached(int level) const;

    /// The tier of a hero's worn pieces, given by their enhancement levels: the highest that all five reach. Tiers do
    /// not add up. None if a slot is empty or no tier is reached.
    const EqmReinforceAll* allGearTier(std::span<const int> wornLevels) const;

    std::optional<int> heirPrice(int level) const { return heirPrices_.value(&EqmLevelPrice::cost_coin, level); }

    /// Handing the giver's level on to a piece of a lower level, for the price of the level handed on.
    Result<HandOn> handOn(int giverLevel, int receiverLevel, const Bag& bag) const;

    void check(Findings& findings) const;

private:
    void checkAttributes(Findings& findings) const;
    void checkPrices(Findings& findings) const;

    ItemData items_;
    Rows<EqmAttr, &EqmAttr::id, &EqmAttr::quality> base_;
    Rows<EqmAttr, &EqmAttr::id, &EqmAttr::quality> gains_;
    Rows<EqmReinforceDecay> bands_;
    Rows<EqmLevelPrice, &EqmLevelPrice::lev> stepPrices_;
    Rows<EqmReinforceAll> tiers_;
    Rows<EqmLevelPrice, &EqmLevelPrice::lev> heirPrices_;
};

}  // namespace palace
