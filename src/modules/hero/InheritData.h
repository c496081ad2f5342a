// Inheritance: what one partner's development hands on to another, what comes back, and its price.
#pragma once

#include <optional>

#include "common/Bag.h"
#include "common/forms/Attributes.h"
#include "common/table/Rows.h"

namespace palace {

/// The shares of one inheritance item, in ten-thousandths; item 0 is the inheritance without one.
struct InheritItem {
    static constexpr std::string_view table = "hero_hero_inherit";

    ItemId item_id;
    std::string_view desc;
    Rate exp_coeff;           // of the EXP, passed on
    Rate skill_coeff;         // of the skill levels, passed on
    Rate artistry_coeff;      // of the art EXP, passed on
    Rate slot_attr_coeff;     // of the elixir attributes, passed on
    Rate soul_coeff;          // of the souls spent, given back
    Rate special_item_coeff;  // named by no text; handed to the game as it stands
    Rate quality_coeff;       // of the edicts spent on quality, given back

    PALACE_COLUMNS(item_id, desc, exp_coeff, skill_coeff, artistry_coeff, slot_attr_coeff, soul_coeff,
                   special_item_coeff, quality_coeff)
};

struct InheritPrice {
    static constexpr std::string_view table = "hero_inherit_cost";

    int level;
    std::int64_t need_gold;  // paid in Copper

    PALACE_COLUMNS(level, need_gold)
};

/// What has gone into a partner.
struct PartnerDevelopment {
    std::int64_t exp = 0;          // all the Hero EXP that it has taken
    std::int64_t skillLevels = 0;  // the skill levels that it has gained
    std::int64_t artExp = 0;       // all the EXP fed to its arts
    AttrBlock elixirAttrs;         // what elixirs have added
    ItemCountList souls;           // spent on its stars and arts
    ItemCountList edicts;          // spent on its quality

    bool operator==(const PartnerDevelopment&) const = default;
};

struct Inheritance {
    Exchange exchange;            // the item and the price paid; the souls and edicts given back
    PartnerDevelopment passedOn;  // what the receiving partner gains; it gets no souls or edicts

    bool operator==(const Inheritance&) const = default;
};

class InheritData {
public:
    explicit InheritData(TableStore& tables);

    /// None for an item that is no inheritance item; `std::nullopt` finds the row of inheritance without an item.
    const InheritItem* inheritItem(std::optional<ItemId> item) const { return shares_.find(item.value_or(ItemId{})); }

    /// The price at a partner level that has a row.
    std::optional<std::int64_t> price(int level) const { return prices_.value(&InheritPrice::need_gold, level); }

    /// Hands on the development of a partner at `level`, with an inheritance item or without. Each share is rounded
    /// down. The price is that of the giver's level; a level above the table pays that of its highest row.
    Result<Inheritance> inherit(std::optional<ItemId> item, const PartnerDevelopment& giver, int level,
                                const Bag& bag) const;

    void check(Findings& findings) const;

private:
    Rows<InheritItem, &InheritItem::item_id> shares_;
    Rows<InheritPrice, &InheritPrice::level> prices_;
};

}  // namespace palace
