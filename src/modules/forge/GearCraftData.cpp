/*
 * Works out what crafting a gear piece takes and gives: quality steps, production, transforms and
 * giving a piece up. Each action looks up its rows, returns a Refusal when they rule it out, and
 * otherwise hands cost and gain to Bag::pay in one call. Quality and blessing level come in as
 * arguments, so the caller keeps that state and applies changes to it. Refunds exist twice, as
 * table rows that giveUp pays out and as a rule that refundByRule computes, and check holds the
 * rows against the rule.
 */
#include "modules/forge/GearCraftData.h"

#include <tuple>

#include "common/Assets.h"
#include "common/table/Findings.h"
#include "modules/forge/RowOrder.h"

namespace palace {
namespace {

constexpr int firstBlueprint = 13200;
constexpr int blueprintSlots = gearSlotCount * 100;
constexpr int halfSeriesCount = 4;
constexpr int firstProducedSeries = 14;

/// Refunds are for pieces of this quality and above.
constexpr Quality lowestRefunded = Quality::Legendary;

int seriesOf(ItemId piece) {
    const auto id = GearId::of(piece);
    return id ? id->series : 0;
}

ItemCountList plus(ItemCountList items, const ItemCountList& more) {
    addItems(items, more);
    return items;
}

}  // namespace

std::optional<ItemId> pieceOfBlueprintNumber(ItemId paper) {
    const int offset = raw(paper) - firstBlueprint;
    // 13199 gives the offset -1, whose remainder -1 would pass the half-series test, so negative
    // offsets are turned away on their own.
    if (offset < 0 || offset >= blueprintSlots || offset % 100 >= halfSeriesCount) return std::nullopt;
    const int slot = offset / 100;
    const int half = offset % 100;
    // With five slots, 13403 has the offset 203, so slot 2 and half-series 3: series 14 + 3 / 2 =
    // 15, second half, piece 150000 + 5 + 2 = 150007.
    return ItemId{(firstProducedSeries + half / 2) * 10000 + gearSlotCount * (half % 2) + slot};
}

GearCraftData::GearCraftData(TableStore& tables)
    : gear_(tables),
      blessing_(tables),
      steps_(tables),
      produced_(tables),
      blueprints_(tables),
      refunds_(tables),
      prices_(tables),
      transformable_(tables) {}

std::optional<ItemCountList> GearCraftData::stepCost(ItemId piece, Quality to) const {
    const auto span = gear_.qualitySpan(piece);
    // A piece starts at its lowest quality, so no step leads there: with a span of 3 to 5, only 4
    // and 5 have a cost.
    if (!span || to <= span->lowest || !span->holds(to)) return std::nullopt;
    return steps_.value(&EqmStepCost::cost, to);
}

std::optional<ItemCountList> GearCraftData::stepsTo(ItemId piece, Quality quality) const {
    const auto span = gear_.qualitySpan(piece);
    if (!span || !span->holds(quality)) return std::nullopt;
    ItemCountList materials;
    // At the lowest quality the loop does not run, and the result is an empty list rather than
    // none. For a span from 3, reaching 5 adds the steps to 4 and to 5.
    for (Quality to = stepped(span->lowest, 1); to <= quality; to = stepped(to, 1)) {
        const auto cost = stepCost(piece, to);
        if (!cost) return std::nullopt;
        addItems(materials, *cost);
    }
    return materials;
}

Result<Exchange> GearCraftData::stepUp(ItemId piece, Quality from, const Bag& bag) const {
    const auto span = gear_.qualitySpan(piece);
    if (!span || !span->holds(from)) return Refusal::Unknown;
    // Tested before the cost is looked up, since stepCost has none beyond the span and the answer
    // would then be Unknown.
    if (from == span->highest) return Refusal::AtMaximum;
    const auto cost = stepCost(piece, stepped(from, 1));
    if (!cost) return Refusal::Unknown;
    return bag.pay(*cost);
}

Result<Exchange> GearCraftData::produce(ItemId piece, const Bag& bag) const {
    const EqmProduce* recipe = production(piece);
    if (!recipe) return gear_.piece(piece) ? Refusal::NotAllowed : Refusal::Unknown;
    return bag.pay(plus(recipe->cost, recipe->material), itemsOf(piece, 1));
}

std::optional<ItemId> GearCraftData::blueprintOf(const EqmProduce& recipe) const {
    for (const ItemCount& material : recipe.material)
        if (blueprints_.contains(material.id)) return material.id;
    return std::nullopt;
}

// The recipe's materials come back but its fee does not. A piece without a recipe returns just its
// steps, as long as it was never blessed.
std::optional<ItemCountList> GearCraftData::refundByRule(ItemId piece, Quality quality, int blessingLevel) const {
    auto gain = stepsTo(piece, quality);
    if (!gain || blessingLevel < 0) return std::nullopt;
    const EqmProduce* recipe = production(piece);
    if (recipe) addItems(*gain, recipe->material);
    if (blessingLevel == 0) return gain;

    // costTo counts from blessing level 1, so the opening from 0 to 1 is returned as one
    // blueprint. A blessed piece whose recipe names no blueprint therefore has no refund by rule.
    const auto blueprint = recipe ? blueprintOf(*recipe) : std::nullopt;
    const auto blessings = blessing_.costTo(piece, blessingLevel);
    if (!blueprint || !blessings) return std::nullopt;
    addItems(*gain, itemsOf(*blueprint, 1));
    addItems(*gain, *blessings);
    return gain;
}

Result<Exchange> GearCraftData::giveUp(ItemId piece, Quality quality, int blessingLevel, const Bag& bag) const {
    // The table row decides what is paid out, not refundByRule; a combination without a row is
    // Unknown.
    const EqmEqmReback* row = refund(piece, quality, blessingLevel);
    if (!row) return Refusal::Unknown;
    return bag.pay(plus(itemsOf(asset::copper, row->cost), itemsOf(piece, 1)), row->gain);
}

// The exchange swaps the items only. Quality, enhancement and blessing are not passed in, so
// carrying them over to the new piece is left to the caller.
Result<Exchange> GearCraftData::transform(ItemId from, ItemId to, const Bag& bag) const {
    if (!gear_.piece(from) || !gear_.piece(to)) return Refusal::Unknown;
    if (!mayStartTransform(from)) return Refusal::NotAllowed;
    const auto price = transformPrice(to);
    if (!price || to == from || gear_.slot(to) != gear_.slot(from)) return Refusal::OutOfRange;
    return bag.pay(plus(itemsOf(asset::gold, *price), itemsOf(from, 1)), itemsOf(to, 1));
}

void GearCraftData::check(Findings& findings) const {
    findings.expectCounting(steps_, &EqmStepCost::quality, 2);
    for (const EqmStepCost& step : steps_) findings.expect(!step.cost.empty(), step.cost, "a step takes materials");

    for (const EqmProduce& recipe : produced_) {
        findings.expect(gear_.qualitySpan(recipe.id).has_value(), recipe.id,
                        "only a gear piece with attributes is made");
        findings.expect(blueprintOf(recipe).has_value(), recipe.material, "the materials hold no blueprint");
        findings.expect(blessing_.blessingPrice(recipe.id) != nullptr, recipe.id,
                        "a piece that is made can be blessed");
        if (const EqmProduce* first = production(ItemId{seriesOf(recipe.id) * 10000})) {
            findings.expect(sameItems(first->material, recipe.material), recipe.material,
                            "every piece of a series is made of the same materials");
            findings.expect(sameItems(first->cost, recipe.cost), recipe.cost, "every piece of a series costs the same");
        }
    }

    for (const EqmPaperEqm& blueprint : blueprints_) {
        const auto numbered = pieceOfBlueprintNumber(blueprint.paper_id);
        if (findings.expect(numbered.has_value(), blueprint.paper_id, "not a blueprint's number"))
            findings.expectEqual(blueprint.eqm_id, *numbered,
                                 "the number of a blueprint gives its slot and half-series");
    }

    for (const EqmTransform& price : prices_) {
        findings.expect(price.cost_gold > 0, price.cost_gold, "a transform has a price");
        findings.expect(gear_.piece(price.id) && seriesOf(price.id) >= firstProducedSeries, price.id,
                        "only a piece of the two highest series is transformed");
    }
    for (const EqmTransformFrom& from : transformable_)
        findings.expect(prices_.contains(from.id), from.id, "a transform ends on a piece of ", EqmTransform::table);

    checkRefunds(findings);
}

void GearCraftData::checkRefunds(Findings& findings) const {
    // Quality comes before id in this order: within series 14, piece 140001 at quality 4 stands
    // before piece 140000 at quality 5.
    expectRowOrder(
        refunds_,
        [](const EqmEqmReback& row) { return std::tuple(seriesOf(row.id), row.quality, row.id, row.godblesslev); },
        "the rows stand in the order of series, quality, id and blessing level", findings);

    for (const EqmEqmReback& row : refunds_) {
        findings.expect(row.quality >= lowestRefunded, row.quality, "only a piece of quality 4 or 5 is refunded");
        findings.expect(row.cost > 0, row.cost, "a refund has a fee");
        if (const EqmEqmReback* lower = refund(row.id, row.quality, row.godblesslev - 1))
            findings.expect(row.cost >= lower->cost, row.cost, "the fee does not fall as the blessing rises");
        const auto wanted = refundByRule(row.id, row.quality, row.godblesslev);
        if (findings.expect(wanted.has_value(), row, "the piece never has this quality and blessing level"))
            findings.expect(sameItems(row.gain, *wanted), row.gain, "expected \"", toString(*wanted),
                            "\": the refund returns the steps, the making and the blessings");
    }

    // The loop above tests the rows that exist, this one looks for those that are absent. A
    // blessable piece with qualities 3 to 5 and twenty blessing levels needs rows at 4 and 5 for
    // levels 0 to 20, 42 in all; one whose span ends below 4 needs none.
    for (const ItemEqm& piece : gear_.items().allGear()) {
        const auto span = gear_.qualitySpan(piece.base_id);
        if (!span) continue;
        const int highestBlessing = blessing_.blessingPrice(piece.base_id) ? blessing_.highestLevel() : 0;
        for (Quality quality = std::max(span->lowest, lowestRefunded); quality <= span->highest;
             quality = stepped(quality, 1))
            for (int level = 0; level <= highestBlessing; ++level)
                findings.expect(refund(piece.base_id, quality, level) != nullptr, piece.base_id,
                                "no refund at quality ", raw(quality), " and blessing level ", level);
    }
}

}  // namespace palace
