/*
 * Works out what a partner's development hands on, what comes back and what it costs. `inherit`
 * picks one row of shares by the item and one price row by the giver's level, scales each part of
 * the development, then has the bag settle cost and returned items together. The bag is only read:
 * the result describes the exchange and the gains.
 */
#include "modules/hero/InheritData.h"

#include "common/Assets.h"
#include "common/Bands.h"
#include "common/table/Findings.h"
#include "modules/hero/HeroData.h"

namespace palace {
namespace {

constexpr std::int64_t priceUnit = 10000;

// Items whose share rounds down to nothing are left out, so no entry has a zero count: 3 souls at
// a share of 2500 make 0.75 and vanish.
ItemCountList shareOf(const ItemCountList& items, Rate share) {
    ItemCountList kept;
    for (const ItemCount& item : items)
        if (const std::int64_t count = share.of(item.count); count > 0) kept.push_back({item.id, count});
    return kept;
}

}  // namespace

InheritData::InheritData(TableStore& tables) : shares_(tables), prices_(tables) {}

Result<Inheritance> InheritData::inherit(std::optional<ItemId> item, const PartnerDevelopment& giver, int level,
                                         const Bag& bag) const {
    const InheritItem* shares = inheritItem(item);
    if (!shares) return Refusal::NotAllowed;
    const InheritPrice* reached = highestReached(prices_, &InheritPrice::level, level);
    // A level above the last row still reaches that row, so the level's upper bound needs its own
    // test.
    if (!reached || level < 1 || level > highestHeroLevel) return Refusal::Unknown;

    ItemCountList cost = itemsOf(asset::copper, reached->need_gold);
    if (item) cost.push_back({*item, 1});
    PartnerDevelopment passed{
        .exp = shares->exp_coeff.of(giver.exp),
        .skillLevels = shares->skill_coeff.of(giver.skillLevels),
        .artExp = shares->artistry_coeff.of(giver.artExp),
    };
    for (AttrId attr : columnAttrs) passed.elixirAttrs[attr] = shares->slot_attr_coeff.of(giver.elixirAttrs[attr]);
    ItemCountList returned = shareOf(giver.souls, shares->soul_coeff);
    for (const ItemCount& edict : shareOf(giver.edicts, shares->quality_coeff)) returned.push_back(edict);

    // Cost and returns go in one call, so a refused payment gives nothing back.
    auto exchange = bag.pay(std::move(cost), std::move(returned));
    if (!exchange) return *exchange.refusal();
    return Inheritance{*exchange, passed};
}

void InheritData::check(Findings& findings) const {
    // Without row 0, `inherit` refuses each call that names no item.
    findings.expect(inheritItem(std::nullopt), shares_, "inheritance without an item needs row 0");
    for (const InheritItem& shares : shares_)
        for (const Rate* share :
             {&shares.exp_coeff, &shares.skill_coeff, &shares.artistry_coeff, &shares.slot_attr_coeff,
              &shares.soul_coeff, &shares.special_item_coeff, &shares.quality_coeff})
            findings.expect(share->parts >= 0 && share->parts <= Rate::whole, *share, "a share lies from 0 to 10000");

    findings.expectCounting(prices_, &InheritPrice::level, 1);
    // Equal neighbours pass: 10000, 10000, 20000 is in order.
    findings.expectOrdered(prices_, &InheritPrice::need_gold, std::less_equal{},
                           "no price is lower than the one before");
    for (const InheritPrice& price : prices_)
        findings.expect(price.need_gold > 0 && price.need_gold % priceUnit == 0, price.need_gold,
                        "a price is a whole multiple of ", priceUnit);
}

}  // namespace palace
