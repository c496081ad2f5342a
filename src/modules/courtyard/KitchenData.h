// The courtyard's kitchen: which dishes a cook may try, what comes of a try, and the cooking levels.
#pragma once

#include <vector>

#include "common/Bag.h"
#include "common/forms/TimeForms.h"
#include "common/table/Rows.h"
#include "modules/item/ItemData.h"

namespace palace {

/// What the cook adds to the pot.
enum class CookingStep { Oil = 1, Salt, Sauce, Vinegar, Sugar, Water };
constexpr CodeRange codeRange(CookingStep) {
    return {1, 6};
}

/// "{2,6}": where the fire must be stopped, both ends included.
struct FireRange {
    int low = 0;
    int high = 0;

    bool holds(double fire) const { return low <= fire && fire <= high; }

    PALACE_FIELDS(low, high)
};

struct Dish {
    static constexpr std::string_view table = "home_cooking";

    ItemId id;
    std::string_view name;
    int cooking_lev;
    ItemCountList material;
    BraceGroup<CookingStep> order;
    FireRange stopfire;
    int cooking_exp;
    int cooking_time;  // seconds
    int outfashion;
    int price;
    DateTimeRange time;

    PALACE_COLUMNS(id, name, cooking_lev, material, order, stopfire, cooking_exp, cooking_time, outfashion, price, time)
};

struct CookingLevel {
    static constexpr std::string_view table = "home_cooking_lev";

    int lev;
    int exp;  // gathered in all

    PALACE_COLUMNS(lev, exp)
};

/// What the player did at the stove.
struct CookingAttempt {
    std::vector<CookingStep> steps;
    double fire = 0;
};

/// A spoilt dish uses up its materials, and gives neither the dish nor EXP.
struct CookingOutcome {
    Exchange exchange;
    int exp = 0;
};

class KitchenData {
public:
    explicit KitchenData(TableStore& tables) : items_(tables), dishes_(tables), levels_(tables) {}

    const Dish* dish(ItemId id) const { return dishes_.find(id); }
    const CookingLevel* level(int lev) const { return levels_.find(lev); }

    /// Everybody starts at level 1.
    int levelFor(std::int64_t cookingExp) const;

    std::vector<const Dish*> dishesOffered(int cookingLevel, Moment now) const;
    Result<> mayCook(ItemId id, int cookingLevel, Moment now) const;
    Result<CookingOutcome> cook(ItemId id, const CookingAttempt& attempt, int cookingLevel, Moment now,
                                const Bag& bag) const;

    void check(Findings& findings) const;

private:
    void checkDish(const Dish& dish, Findings& findings) const;

    ItemData items_;
    Rows<Dish, &Dish::id> dishes_;
    Rows<CookingLevel, &CookingLevel::lev> levels_;
};

}  // namespace palace
