// Improving a finery piece: enhancement with materials, passing its EXP on, and steps to a higher quality.
#pragma once

#include "common/Bag.h"
#include "common/table/Rows.h"

namespace palace {

struct FashionReinforceCost {
    static constexpr std::string_view table = "fashion_reinforce_cost";

    int lev;
    int cost_exp;  // from the level below; a new piece is at level 0

    PALACE_COLUMNS(lev, cost_exp)
};

struct FashionMaterialExp {
    static constexpr std::string_view table = "fashion_material_exp";

    ItemId item_base_id;
    int exp;

    PALACE_COLUMNS(item_base_id, exp)
};

struct FashionInherit {
    static constexpr std::string_view table = "fashion_inherit";

    ItemId item_id;  // 0 for inheriting without an item
    Percent exp_ratio;

    PALACE_COLUMNS(item_id, exp_ratio)
};

struct FashionStepCost {
    static constexpr std::string_view table = "fashion_step_cost";

    Quality quality;  // that the step leads to
    ItemCountList cost;

    PALACE_COLUMNS(quality, cost)
};

class FashionEnhanceData {
public:
    explicit FashionEnhanceData(TableStore& tables);

    std::optional<int> materialExp(ItemId item) const { return materials_.value(&FashionMaterialExp::exp, item); }
    std::optional<int> levelCost(int level) const { return levels_.value(&FashionReinforceCost::cost_exp, level); }
    int highestLevel() const { return static_cast<int>(levels_.size()); }

    /// The level of a piece that has been given this much EXP in all.
    int levelAt(std::int64_t exp) const;

    std::optional<Percent> inheritRatio(ItemId item) const { return ratios_.value(&FashionInherit::exp_ratio, item); }

    /// How much of a piece's EXP reaches its heir, rounded down.
    std::optional<std::int64_t> inheritedExp(std::int64_t exp, ItemId item = {}) const;

    std::optional<ItemCountList> stepCost(Quality to) const { return steps_.value(&FashionStepCost::cost, to); }

    /// The price of raising a piece by one quality. Its enhancement stays as it is.
    Result<Exchange> stepUp(Quality from, const Bag& bag) const;

    void check(Findings& findings) const;

private:
    Rows<FashionReinforceCost, &FashionReinforceCost::lev> levels_;
    Rows<FashionMaterialExp, &FashionMaterialExp::item_base_id> materials_;
    Rows<FashionInherit, &FashionInherit::item_id> ratios_;
    Rows<FashionStepCost, &FashionStepCost::quality> steps_;
};

}  // namespace palace
