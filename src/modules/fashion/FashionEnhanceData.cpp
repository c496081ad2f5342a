/*
 * Works out levels, inherited EXP and the price of quality steps from four tables. A query keeps
 * no state and alters nothing; `stepUp` hands the price it finds to the bag, and `check` tests the
 * number patterns of the rows.
 */
#include "modules/fashion/FashionEnhanceData.h"

#include "common/table/Findings.h"
#include "modules/fashion/FineryMaterial.h"

namespace palace {

FashionEnhanceData::FashionEnhanceData(TableStore& tables)
    : levels_(tables), materials_(tables), ratios_(tables), steps_(tables) {}

int FashionEnhanceData::levelAt(std::int64_t exp) const {
    int level = 0;
    for (const FashionReinforceCost& next : levels_.sorted()) {
        // Costs count from the level below, so a level passed is taken off `exp`: with costs 10
        // and 20, 25 EXP leaves 15 and stops at level 1. EXP beyond the last row is ignored.
        if (exp < next.cost_exp) break;
        exp -= next.cost_exp;
        level = next.lev;
    }
    return level;
}

std::optional<std::int64_t> FashionEnhanceData::inheritedExp(std::int64_t exp, ItemId item) const {
    const auto ratio = inheritRatio(item);
    return ratio ? std::optional(ratio->of(exp)) : std::nullopt;
}

Result<Exchange> FashionEnhanceData::stepUp(Quality from, const Bag& bag) const {
    const auto cost = stepCost(stepped(from, 1));
    // No row leads higher. A quality with a row of its own is then the top one.
    if (!cost) return steps_.contains(from) ? Refusal::AtMaximum : Refusal::Unknown;
    return bag.pay(*cost);
}

void FashionEnhanceData::check(Findings& findings) const {
    // `highestLevel` returns the row count, which is right only while levels run 1, 2, 3 without a
    // gap.
    findings.expectCounting(levels_, &FashionReinforceCost::lev, 1);
    findings.expectOrdered(levels_, &FashionReinforceCost::cost_exp, std::less{}, "must rise with the level");
    findings.expectCounting(steps_, &FashionStepCost::quality, 1);

    for (const FashionMaterialExp& row : materials_)
        if (const auto material = FineryMaterial::of(row.item_base_id))
            findings.expectEqual(row.exp, material->rank / 2 + 1, "a type's materials give 1, 1, 2, 2, 3, 3, 4 and 4");

    Percent ratio{40};
    for (const FashionInherit& row : ratios_.sorted()) {
        findings.expectEqual(row.exp_ratio, ratio, "the share grows by 20 from 40");
        ratio.parts += 20;
    }
}

}  // namespace palace
