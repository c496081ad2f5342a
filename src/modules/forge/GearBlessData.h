// Blessing, which pieces of the two highest series can receive: it opens with an attribute drawn by slot, grows over
// twenty levels with blessing stones, and can be redrawn.
#pragma once

#include "common/Bag.h"
#include "common/Random.h"
#include "common/forms/WeightedChoiceList.h"
#include "common/table/Rows.h"
#include "modules/forge/GearData.h"

namespace palace {

/// The blessing attributes that a piece of one slot may draw.
struct EqmAttrTypeGodBless {
    static constexpr std::string_view table = "eqm_attr_type_god_bless";

    ItemType type_id;
    WeightedChoiceList<AttrId> weight;

    PALACE_COLUMNS(type_id, weight)
};

/// A piece that can be blessed, and what one blessing takes and gives.
struct EqmCostGodBless {
    static constexpr std::string_view table = "eqm_cost_god_bless";

    ItemId id;
    ItemCountList cost;
    int exp;

    PALACE_COLUMNS(id, cost, exp)
};

struct EqmLeveupGodBless {
    static constexpr std::string_view table = "eqm_leveup_god_bless";

    int lev;
    int exp;  // from the level below

    PALACE_COLUMNS(lev, exp)
};

/// The amount of a blessing attribute at a blessing quality and level.
struct EqmGodBlessAttr {
    static constexpr std::string_view table = "eqm_god_bless_attr";

    AttrId id;
    Quality quality;
    int lev;
    int data;  // in the attribute's unit

    PALACE_COLUMNS(id, quality, lev, data)
};

struct EqmCostResetGodBless {
    static constexpr std::string_view table = "eqm_cost_reset_god_bless";

    ItemId id;
    int type;  // 1 redraws the attribute, 2 the quality
    ItemCountList cost;

    PALACE_COLUMNS(id, type, cost)
};

/// The qualities that a blessing of this quality may be redrawn to.
struct EqmResetAllQuality {
    static constexpr std::string_view table = "eqm_reset_all_quality";

    Quality quality;
    WeightedChoiceList<Quality> weight;

    PALACE_COLUMNS(quality, weight)
};

/// What a piece's blessing is. Level 0 is a piece never blessed, which has no attribute yet.
struct Blessing {
    int level = 0;
    int exp = 0;  // gathered towards the next level
    AttrId attr = AttrId::HpMax;
    Quality quality{1};

    bool operator==(const Blessing&) const = default;
};

/// What a rule asks for, and the blessing that comes of it.
struct BlessingChange {
    Exchange exchange;
    Blessing blessing;

    bool operator==(const BlessingChange&) const = default;
};

enum class BlessingReset { Attribute = 1, Quality = 2 };

class GearBlessData {
public:
    /// The quality of a blessing when it opens.
    static constexpr Quality firstQuality{1};

    explicit GearBlessData(TableStore& tables);

    /// None for a piece that cannot be blessed.
    const EqmCostGodBless* blessingPrice(ItemId piece) const { return prices_.find(piece); }
    std::optional<int> levelExp(int level) const { return levels_.value(&EqmLeveupGodBless::exp, level); }
    int highestLevel() const;

    const WeightedChoiceList<AttrId>* attributeDraw(ItemType slot) const;
    std::optional<int> amount(AttrId attr, Quality quality, int level) const {
        return amounts_.value(&EqmGodBlessAttr::data, attr, quality, level);
    }
    /// What the blessing adds to its piece; nothing before it opens.
    AttrBlock attributes(const Blessing& blessing) const;

    const EqmCostResetGodBless* resetPrice(ItemId piece, int type) const { return resets_.find(piece, type); }
    const WeightedChoiceList<Quality>* qualityDraw(Quality from) const;

    /// Opening a piece's blessing takes it from level 0 to 1 for the price of an attribute reset, and draws its
    /// attribute by the piece's slot; the blessing starts at `firstQuality`.
    Result<BlessingChange> open(ItemId piece, const Blessing& blessing, const Bag& bag, RandomSource& random) const;

    /// One blessing: its price, and its EXP, which raises the level as far as it reaches.
    Result<BlessingChange> bless(ItemId piece, const Blessing& blessing, const Bag& bag) const;

    /// Redrawing an open blessing's attribute (type 1) or quality (type 2); its level and EXP stay.
    Result<BlessingChange> reset(ItemId piece, int type, const Blessing& blessing, const Bag& bag,
                                 RandomSource& random) const;

    /// How many blessings take a piece from blessing level 1 to this level, and what they cost.
    std::optional<int> blessingsTo(ItemId piece, int level) const;
    std::optional<ItemCountList> costTo(ItemId piece, int level) const;

    void check(Findings& findings) const;

private:
    Result<> mayChange(ItemId piece, const Blessing& blessing) const;
    /// None where the piece's slot has no draw, or none with a positive weight.
    std::optional<AttrId> drawAttribute(ItemId piece, RandomSource& random) const;
    void checkAmounts(Findings& findings) const;

    GearData gear_;
    Rows<EqmAttrTypeGodBless, &EqmAttrTypeGodBless::type_id> draws_;
    Rows<EqmCostGodBless, &EqmCostGodBless::id> prices_;
    Rows<EqmLeveupGodBless, &EqmLeveupGodBless::lev> levels_;
    Rows<EqmGodBlessAttr, &EqmGodBlessAttr::id, &EqmGodBlessAttr::quality, &EqmGodBlessAttr::lev> amounts_;
    Rows<EqmCostResetGodBless, &EqmCostResetGodBless::id, &EqmCostResetGodBless::type> resets_;
    Rows<EqmResetAllQuality, &EqmResetAllQuality::quality> qualityDraws_;
};

}  // namespace palace
