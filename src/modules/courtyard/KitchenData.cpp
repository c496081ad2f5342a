/*
 * Decides which dishes a cook may try and what a try yields. Both dishesOffered and cook rely on
 * mayCook, so the list and the stove agree on level and season. The methods store nothing: the
 * caller applies the exchange and adds the EXP to the total, which levelFor turns back into a
 * cooking level.
 */
#include "modules/courtyard/KitchenData.h"

#include <algorithm>

#include "common/Select.h"
#include "common/table/Findings.h"

namespace palace {

int KitchenData::levelFor(std::int64_t cookingExp) const {
    const CookingLevel* reached = highestReached(levels_, &CookingLevel::exp, cookingExp);
    // By the formula in check, level 1 needs 3 × 1 - 2 = 1 EXP, so a player with 0 has reached no
    // row and still counts as level 1.
    return reached ? reached->lev : 1;
}

std::vector<const Dish*> KitchenData::dishesOffered(int cookingLevel, Moment now) const {
    // Materials are not looked at, so a dish may be offered that the bag cannot pay for.
    return selectRows(dishes_, [&](const Dish& dish) { return bool(mayCook(dish.id, cookingLevel, now)); });
}

Result<> KitchenData::mayCook(ItemId id, int cookingLevel, Moment now) const {
    const Dish* wanted = dish(id);
    if (!wanted) return Refusal::Unknown;
    if (cookingLevel < wanted->cooking_lev) return Refusal::LevelTooLow;
    if (!wanted->time.holds(now)) return Refusal::Closed;
    return Allowed{};
}

Result<CookingOutcome> KitchenData::cook(ItemId id, const CookingAttempt& attempt, int cookingLevel, Moment now,
                                         const Bag& bag) const {
    // This must come first: it refuses an unknown id, and the next line follows the pointer
    // without a test of its own.
    if (const auto refusal = mayCook(id, cookingLevel, now).refusal()) return *refusal;
    const Dish& recipe = *dish(id);
    if (!bag.covers(recipe.material)) return Refusal::NotEnoughItems;

    // The steps must match in number and order, and the fire must lie in the range: {2,6} holds
    // 6.0 but not 6.1. The bag has been tested before this, so even a spoilt dish needs all its
    // materials.
    if (!std::ranges::equal(attempt.steps, recipe.order) || !recipe.stopfire.holds(attempt.fire))
        return CookingOutcome{{.paid = recipe.material}};
    return CookingOutcome{{recipe.material, itemsOf(id, 1)}, recipe.cooking_exp};
}

void KitchenData::check(Findings& findings) const {
    for (const Dish& dish : dishes_) checkDish(dish, findings);

    int lev = 0;
    for (const CookingLevel& level : levels_) {
        findings.expectEqual(level.lev, ++lev, "the rows count up by one");
        // This uses the number that the line above has just raised: levels 1, 2 and 3 need 1, 10
        // and 25 EXP.
        findings.expectEqual(level.exp, 3 * lev * lev - 2, "3 × lev × lev - 2");
    }
}

void KitchenData::checkDish(const Dish& dish, Findings& findings) const {
    // The name is compared only after the type has been confirmed, because the catalogue's item is
    // then read without a null test.
    if (findings.expect(items_.hasType(dish.id, item_type::cuisine), dish.id, "this item is no dish"))
        findings.expectEqual(dish.name, items_.item(dish.id)->name, "the catalogue's name");
    findings.expect(level(dish.cooking_lev), dish.cooking_lev, "there is no such cooking level");
    findings.expect(!dish.order.empty(), dish.order, "a dish takes at least one step");
    findings.expect(2 <= dish.stopfire.low && dish.stopfire.low < dish.stopfire.high && dish.stopfire.high <= 9,
                    dish.stopfire, "expected a low and a higher number from 2 to 9");
    for (const ItemCount& material : dish.material)
        findings.expect(items_.hasType(material.id, item_type::crop) || items_.hasType(material.id, item_type::fish),
                        dish.material, "item ", material.id, " is neither a crop nor a fish");
    // Dishes with a limited time are free of this rule. A permanent dish of cooking level 3 must
    // have 7.
    if (dish.time.always() && level(dish.cooking_lev))
        findings.expectEqual(dish.outfashion, dish.cooking_lev + 4, "the cooking level plus 4");
}

}  // namespace palace
