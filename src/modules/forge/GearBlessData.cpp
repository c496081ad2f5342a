/*
 * Works out what it costs to open, raise or redraw the blessing of a gear piece, and what comes of
 * it. A blessing starts at level 0, is opened to level 1, and only then can be blessed or reset.
 * The methods change neither the bag nor the blessing they are given: they return a refusal, or
 * the exchange together with the new blessing. Payment is tested before any random draw, so a
 * player who cannot pay uses up no random numbers.
 */
#include "modules/forge/GearBlessData.h"

#include <algorithm>
#include <tuple>

#include "common/table/Findings.h"
#include "modules/forge/RowOrder.h"

namespace palace {
namespace {

/// The weights of a slot's four blessing attributes, in their order.
constexpr int drawWeights[] = {4000, 3000, 2000, 1000};
constexpr int blueprintsOfQualityReset = 3;

// An id that is no gear id counts as series 0.
int seriesOf(ItemId piece) {
    const auto id = GearId::of(piece);
    return id ? id->series : 0;
}

}  // namespace

GearBlessData::GearBlessData(TableStore& tables)
    : gear_(tables),
      draws_(tables),
      prices_(tables),
      levels_(tables),
      amounts_(tables),
      resets_(tables),
      qualityDraws_(tables) {}

int GearBlessData::highestLevel() const {
    // The rows are taken in sorted order, so the last one has the highest level; without rows the
    // answer is 0.
    const EqmLeveupGodBless* last = levels_.sorted().last();
    return last ? last->lev : 0;
}

const WeightedChoiceList<AttrId>* GearBlessData::attributeDraw(ItemType slot) const {
    // The pointer leads into the table's own row, and is null for a slot that has no draw.
    const EqmAttrTypeGodBless* row = draws_.find(slot);
    return row ? &row->weight : nullptr;
}

const WeightedChoiceList<Quality>* GearBlessData::qualityDraw(Quality from) const {
    const EqmResetAllQuality* row = qualityDraws_.find(from);
    return row ? &row->weight : nullptr;
}

AttrBlock GearBlessData::attributes(const Blessing& blessing) const {
    AttrBlock block;
    // Without a matching amount the block is returned as it was made, with nothing added.
    if (const auto found = amount(blessing.attr, blessing.quality, blessing.level)) block[blessing.attr] = *found;
    return block;
}

// The shared gate of blessing and resetting. Once it allows a change, the piece is known to have a
// blessing price, which `bless` relies on when it dereferences that price.
Result<> GearBlessData::mayChange(ItemId piece, const Blessing& blessing) const {
    // A piece that exists but has no price is told apart from an id that no gear has.
    if (!blessingPrice(piece)) return gear_.piece(piece) ? Refusal::NotAllowed : Refusal::Unknown;
    // Level 0 means the blessing has not been opened yet.
    if (blessing.level == 0) return Refusal::Locked;
    if (!levels_.contains(blessing.level)) return Refusal::Unknown;
    return Allowed{};
}

std::optional<AttrId> GearBlessData::drawAttribute(ItemId piece, RandomSource& random) const {
    const auto slot = gear_.slot(piece);
    // The slot decides which attributes can come up, so a piece without a slot or a slot without a
    // draw gives none.
    const auto* draw = slot ? attributeDraw(*slot) : nullptr;
    return draw ? drawChoice(*draw, random) : std::nullopt;
}

Result<BlessingChange> GearBlessData::open(ItemId piece, const Blessing& blessing, const Bag& bag,
                                           RandomSource& random) const {
    if (!blessingPrice(piece)) return gear_.piece(piece) ? Refusal::NotAllowed : Refusal::Unknown;
    // Opening works from level 0 alone, the reverse of `mayChange`, and so cannot share that gate.
    if (blessing.level != 0) return Refusal::AlreadyDone;
    // Opening has no price of its own: it costs as much as an attribute reset of the same piece.
    const EqmCostResetGodBless* price = resetPrice(piece, raw(BlessingReset::Attribute));
    if (!price) return Refusal::Unknown;
    auto exchange = bag.pay(price->cost);
    if (!exchange) return *exchange.refusal();

    const auto attr = drawAttribute(piece, random);
    if (!attr) return Refusal::Unknown;
    // The new blessing is at level 1 with no EXP, and has the drawn attribute at the first
    // quality.
    return BlessingChange{*exchange, {1, 0, *attr, firstQuality}};
}

Result<BlessingChange> GearBlessData::bless(ItemId piece, const Blessing& blessing, const Bag& bag) const {
    if (const auto allowed = mayChange(piece, blessing); !allowed) return *allowed.refusal();
    // No row for the next level means the top is reached, and this is refused before anything is
    // paid.
    if (!levelExp(blessing.level + 1)) return Refusal::AtMaximum;
    const EqmCostGodBless& price = *blessingPrice(piece);
    auto exchange = bag.pay(price.cost);
    if (!exchange) return *exchange.refusal();

    Blessing blessed = blessing;
    blessed.exp += price.exp;
    // A level's EXP is what the step up to it takes, not a running total, and the rest carries
    // over. If the next two levels take 100 and 150, then 90 held plus 200 gained is 290, which
    // leaves 190 and then 40, two levels higher. The loop stops at the top, where no next level
    // exists.
    while (const auto next = levelExp(blessed.level + 1)) {
        if (blessed.exp < *next) break;
        blessed.exp -= *next;
        ++blessed.level;
    }
    if (!levelExp(blessed.level + 1)) blessed.exp = 0;  // nothing gathers beyond the top level
    return BlessingChange{*exchange, blessed};
}

Result<BlessingChange> GearBlessData::reset(ItemId piece, int type, const Blessing& blessing, const Bag& bag,
                                            RandomSource& random) const {
    if (const auto allowed = mayChange(piece, blessing); !allowed) return *allowed.refusal();
    const EqmCostResetGodBless* price = resetPrice(piece, type);
    // The type is tested as well as the price row, because the branches below treat whatever is
    // not an attribute reset as a quality reset.
    if (!price || (type != raw(BlessingReset::Attribute) && type != raw(BlessingReset::Quality)))
        return Refusal::OutOfRange;
    auto exchange = bag.pay(price->cost);
    if (!exchange) return *exchange.refusal();

    // Starting from a copy keeps the level, the EXP and whichever of attribute and quality is not
    // redrawn.
    Blessing redrawn = blessing;
    if (type == raw(BlessingReset::Attribute)) {
        // The present attribute is not left out of the draw, so a paid reset may bring the same
        // one back.
        const auto attr = drawAttribute(piece, random);
        if (!attr) return Refusal::Unknown;
        redrawn.attr = *attr;
    } else {
        // The present quality selects the row to draw from, so the chances depend on where the
        // blessing stands.
        const auto* qualities = qualityDraw(blessing.quality);
        const auto quality = qualities ? drawChoice(*qualities, random) : std::nullopt;
        if (!quality) return Refusal::Unknown;
        redrawn.quality = *quality;
    }
    return BlessingChange{*exchange, redrawn};
}

// Counts from a freshly opened blessing, at level 1 with no EXP, and not from a player's present
// state.
std::optional<int> GearBlessData::blessingsTo(ItemId piece, int level) const {
    const EqmCostGodBless* price = blessingPrice(piece);
    // A price that gives no EXP is turned away here, since it is the divisor below.
    if (!price || price->exp <= 0 || !levels_.contains(level)) return std::nullopt;
    std::int64_t exp = 0;
    // The sum starts at 2 because opening already gives level 1; asking for level 1 therefore
    // yields 0 blessings.
    for (int each = 2; each <= level; ++each) exp += levelExp(each).value_or(0);
    // Rounds up: 250 EXP at 100 a blessing is (250 + 99) / 100, so 3. One division over the sum is
    // enough because leftover EXP carries from level to level.
    return static_cast<int>((exp + price->exp - 1) / price->exp);
}

std::optional<ItemCountList> GearBlessData::costTo(ItemId piece, int level) const {
    const auto count = blessingsTo(piece, level);
    if (!count) return std::nullopt;
    // A count exists only where the price does, so the pointer is not null here. The cost of
    // opening is not included.
    return multiplied(blessingPrice(piece)->cost, *count);
}

void GearBlessData::check(Findings& findings) const {
    findings.expectCounting(draws_, &EqmAttrTypeGodBless::type_id, raw(item_type::headwear));
    for (const EqmAttrTypeGodBless& draw : draws_) {
        findings.expect(std::ranges::equal(draw.weight, drawWeights, {}, &WeightedChoice<AttrId>::weight), draw.weight,
                        "a slot draws four attributes, weighted 4000, 3000, 2000 and 1000");
        // Each entry is compared with those before it, so a repeated attribute is reported at its
        // later place and not twice.
        for (auto entry = draw.weight.begin(); entry != draw.weight.end(); ++entry)
            findings.expect(std::none_of(draw.weight.begin(), entry,
                                         [&](const auto& before) { return before.choice == entry->choice; }),
                            draw.weight, "attribute ", raw(entry->choice), " stands twice");
    }

    for (const EqmCostGodBless& price : prices_) {
        findings.expect(gear_.qualitySpan(price.id).has_value(), price.id,
                        "only a gear piece with attributes is blessed");
        findings.expect(price.exp > 0, price.exp, "a blessing gives EXP");
        // The first piece of a series has the series times 10000 as its id: series 3 is measured
        // against 30000. If that piece has no price, the comparison is skipped.
        const EqmCostGodBless* first = prices_.find(ItemId{seriesOf(price.id) * 10000});
        findings.expect(!first || sameItems(first->cost, price.cost), price.cost,
                        "every piece of a series takes the same blessing");
        // The first test also keeps the remainder from dividing by zero when a price gives no EXP.
        for (const EqmLeveupGodBless& level : levels_)
            findings.expect(price.exp <= 0 || level.exp % price.exp == 0, level.exp,
                            "a level needs a whole number of blessings of ", price.id);
        // Both resets are needed: without the attribute row a piece could not even be opened.
        for (int type : {raw(BlessingReset::Attribute), raw(BlessingReset::Quality)})
            findings.expect(resetPrice(price.id, type) != nullptr, price, "the piece has no reset of type ", type);
    }
    for (const EqmCostResetGodBless& reset : resets_) {
        findings.expect(blessingPrice(reset.id) != nullptr, reset.id, "only a piece that is blessed is reset");
        findings.expect(reset.type == raw(BlessingReset::Attribute) || reset.type == raw(BlessingReset::Quality),
                        reset.type, "a reset is of type 1 or 2");
        // One blueprint for a new attribute, three for a new quality; the same blueprint for a whole series.
        const int wanted = reset.type == raw(BlessingReset::Quality) ? blueprintsOfQualityReset : 1;
        findings.expect(reset.cost.size() == 1 && reset.cost[0].count == wanted, reset.cost, "a reset of type ",
                        reset.type, " costs ", wanted, " of one item");
        const EqmCostResetGodBless* first =
            resetPrice(ItemId{seriesOf(reset.id) * 10000}, raw(BlessingReset::Attribute));
        // Empty cost lists are passed over before their first item is read; the count check above
        // reports them.
        findings.expect(!first || first->cost.empty() || reset.cost.empty() || first->cost[0].id == reset.cost[0].id,
                        reset.cost, "every reset of a series costs the same blueprint");
    }
    expectRowOrder(
        resets_, [](const EqmCostResetGodBless& row) { return std::tie(row.id, row.type); },
        "the rows stand in the order of id, then type", findings);

    findings.expectCounting(levels_, &EqmLeveupGodBless::lev, 1);
    // No method adds up the EXP of level 1, since opening grants that level outright.
    if (!levels_.empty()) findings.expect(levels_[0].exp == 0, levels_[0].exp, "an opened blessing is at level 1");
    findings.expectOrdered(levels_, &EqmLeveupGodBless::exp, std::less{}, "must rise with the level");

    findings.expectCounting(qualityDraws_, &EqmResetAllQuality::quality, 1);
    for (const EqmResetAllQuality& draw : qualityDraws_)
        findings.expect(
            std::ranges::none_of(draw.weight, [&](const auto& entry) { return entry.choice < draw.quality; }),
            draw.weight, "a redrawn quality is never lower");

    checkAmounts(findings);
}

// Holds the amounts to the draws in both directions: no amount that cannot come up, and no
// possible blessing without an amount.
void GearBlessData::checkAmounts(Findings& findings) const {
    expectRowOrder(
        amounts_, [](const EqmGodBlessAttr& row) { return std::tie(row.id, row.quality, row.lev); },
        "the rows stand in the order of id, quality and level", findings);
    const auto drawn = [&](AttrId attr) {
        return std::ranges::any_of(draws_, [&](const EqmAttrTypeGodBless& draw) {
            return std::ranges::find(draw.weight, attr, &WeightedChoice<AttrId>::choice) != draw.weight.end();
        });
    };
    for (const EqmGodBlessAttr& row : amounts_) {
        findings.expect(drawn(row.id), row.id, "no slot draws this attribute");
        findings.expect(qualityDraws_.contains(row.quality), row.quality, "a blessing never has this quality");
        findings.expect(levels_.contains(row.lev), row.lev, "a blessing never has this level");
        findings.expect(row.data > 0, row.data, "a blessing adds to its attribute");
        // Equal amounts pass: 50 after 50 is accepted, 49 after 50 is not. Where no lower row
        // exists there is nothing to compare.
        if (const auto lower = amount(row.id, row.quality, row.lev - 1))
            findings.expect(row.data >= *lower, row.data, "must not fall as the level rises");
        if (const auto lower = amount(row.id, stepped(row.quality, -1), row.lev))
            findings.expect(row.data >= *lower, row.data, "must not fall as the quality rises");
    }
    // Goes through each combination a slot can reach: four attributes, five qualities and ten
    // levels would take 200 amounts. A gap would leave a player with a blessing that adds nothing.
    for (const EqmAttrTypeGodBless& draw : draws_)
        for (const auto& entry : draw.weight)
            for (const EqmResetAllQuality& quality : qualityDraws_)
                for (const EqmLeveupGodBless& level : levels_)
                    findings.expect(amount(entry.choice, quality.quality, level.lev).has_value(), draw.weight,
                                    "attribute ", raw(entry.choice), " has no amount at quality ", raw(quality.quality),
                                    " and level ", level.lev);
}

}  // namespace palace
