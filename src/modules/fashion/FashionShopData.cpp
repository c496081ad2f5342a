/*
 * Prices the ways to get finery and outfit slots. Each purchase finds its row, tests the
 * conditions in turn and returns the first refusal that applies; only then does it ask the bag to
 * pay. `check` tests the tables, including the order that the discount lookup relies on.
 */
#include "modules/fashion/FashionShopData.h"

#include <algorithm>
#include <array>

#include "common/Assets.h"
#include "common/Bands.h"
#include "common/Select.h"
#include "common/table/Findings.h"
#include "modules/fashion/FineryMaterial.h"

namespace palace {
namespace {

/// The rare item that the grandest recipes ask for after their materials.
constexpr ItemId imperialPattern{11060};

bool isProductionFee(const ItemCountList& cost) {
    // The fee is 100 times the fifth power of 2 to 5: for 3 that is 100 * 243 = 24300. The whole
    // list is compared, so a second item beside the Copper fails.
    return std::ranges::any_of(std::array{2, 3, 4, 5},
                               [&](int n) { return cost == itemsOf(asset::copper, 100 * n * n * n * n * n); });
}

void checkRecipe(const FashionProduce& recipe, Findings& findings) {
    findings.expect(isProductionFee(recipe.cost), recipe.cost, "a recipe costs 3200, 24300, 102400 or 312500 Copper");
    // Asks whether the offer is open at its own start, which is false if the end lies before it.
    // An offer with an open side has nothing to compare.
    if (recipe.start_time.moment && recipe.end_time.moment)
        findings.expect(recipe.onOffer(*recipe.start_time.moment), recipe.end_time, "the offer ends before it starts");

    // A view, so that the pattern can be cut off the end for the tests below without changing the
    // recipe.
    std::span materials(recipe.material);
    if (!materials.empty() && materials.back().id == imperialPattern) {
        findings.expect(materials.back().count == 5 || materials.back().count == 7, recipe.material,
                        "a recipe takes 5 or 7 of item ", imperialPattern);
        materials = materials.first(materials.size() - 1);
    }
    // A recipe of nothing but the pattern fails here, as no material is left.
    findings.expect(
        !materials.empty() && materials.size() <= 3 && std::ranges::is_sorted(materials, {}, &ItemCount::id),
        recipe.material, "a recipe takes one to three materials, in ascending order");
    for (const ItemCount& needed : materials) {
        const auto material = FineryMaterial::of(needed.id);
        findings.expect(material && material->type == typeOf(recipe.id), recipe.material, "item ", needed.id,
                        " is no material for this type of piece");
        findings.expect(needed.count >= 5 && needed.count <= 100, recipe.material, "counts run from 5 to 100");
    }
}

}  // namespace

FashionShopData::FashionShopData(TableStore& tables)
    : recipes_(tables), offersByPiece_(tables), offersByPlace_(tables), discounts_(tables), slots_(tables) {}

std::vector<const FashionProduce*> FashionShopData::recipesOnOffer(Sex sex, Moment now) const {
    return selectRows(recipes_, [&](const FashionProduce& row) { return sexOf(row.id) == sex && row.onOffer(now); });
}

Result<Exchange> FashionShopData::produce(FashionId piece, OfficialGrade grade, Moment now, const Bag& bag) const {
    const FashionProduce* found = recipe(piece);
    if (!found) return Refusal::Unknown;
    if (!found->onOffer(now)) return Refusal::Closed;
    if (grade < found->grade) return Refusal::GradeTooLow;

    // A copy, since adding the materials to the row's own list would raise the fee for later
    // calls.
    ItemCountList price = found->cost;
    addItems(price, found->material);
    return bag.pay(std::move(price));
}

const FashionSaleVip* FashionShopData::discount(VipLevel vip) const {
    // Takes the last row whose level is reached: with rows for VIP 2 and 5, VIP 4 gets the row for
    // 2.
    return highestReached(discounts_, &FashionSaleVip::sale_vip, vip);
}

std::int64_t FashionShopData::priceFor(const FashionShopOffer& offer, VipLevel vip) const {
    const FashionSaleVip* row = discount(vip);
    // `sale` is the share still paid, not the share taken off: at 80 percent a price of 99 comes
    // to 79.
    return row ? row->sale.of(offer.price) : offer.price;
}

Result<Exchange> FashionShopData::buy(FashionId piece, VipLevel vip, const Bag& bag) const {
    const FashionShopOffer* offer = offersByPiece_.find(piece);
    if (!offer) return Refusal::Unknown;
    // The level that opens an offer is separate from the discount: a player may qualify for a
    // lower price and still be refused here.
    if (vip < offer->vip) return Refusal::VipTooLow;
    return bag.pay(itemsOf(offer->need_base_id, priceFor(*offer, vip)));
}

Result<Exchange> FashionShopData::openOutfitSlot(int number, VipLevel vip, const Bag& bag) const {
    const FashionSuitVip* slot = outfitSlot(number);
    if (!slot) return Refusal::Unknown;
    if (vip < slot->vip) return Refusal::VipTooLow;
    // For a slot that VIP level alone opens, the cost is an empty list.
    return bag.pay(slot->cost);
}

void FashionShopData::check(Findings& findings) const {
    for (const FashionProduce& recipe : recipes_) checkRecipe(recipe, findings);
    for (const FashionShopOffer& offer : offersByPiece_)
        findings.expect(offer.price >= 0 && offer.price <= offer.price_origin, offer.price,
                        "the price lies between 0 and the list price");
    findings.expectOrdered(offersByPiece_, &FashionShopOffer::index, std::less{},
                           "the offers stand in the order of their places");

    findings.expectOrdered(discounts_, &FashionSaleVip::sale_vip, std::less{}, "the rows stand in VIP order");
    // Compares the share still paid, so it has to fall from row to row; two levels with the same
    // share are reported.
    findings.expectOrdered(discounts_, &FashionSaleVip::sale, std::greater{}, "a higher VIP level pays less");

    findings.expectCounting(slots_, &FashionSuitVip::num, 1);
    // The two flags must differ: a bought slot has a cost that isn't empty, and any other slot has
    // an empty one.
    for (const FashionSuitVip& slot : slots_)
        findings.expect(slot.if_buy != slot.cost.empty(), slot.cost, "only a slot that is bought has a cost");
}

}  // namespace palace
