/*
 * Answers from the tables what a gear piece gives at a quality and level, what raising the level
 * costs, and what handing a level on does. The attributes method joins the base row, the gain row
 * and the decay bands into one block, while enhance and handOn find a price and let Bag::pay
 * settle it. No piece's current level is kept here; callers pass it in and store the result. The
 * check method tests agreements between the tables that the lookups count on, such as unbroken
 * level ranges.
 */
#include "modules/forge/GearData.h"

#include <algorithm>
#include <tuple>

#include "common/Assets.h"
#include "common/Decimal.h"
#include "common/Select.h"
#include "common/table/Findings.h"
#include "modules/forge/RowOrder.h"

namespace palace {
namespace {

/// A series spans three qualities from its pieces' catalogue quality, none beyond the highest.
constexpr Quality highestQuality = Quality::Celestial;
constexpr int qualitiesInSpan = 3;

/// The attributes that a slot's pieces carry; all others are 0.
std::vector<AttrId> attributesOfSlot(ItemType slot) {
    // Relies on the five slot types being numbered in a row from headwear. A type outside them
    // gets an empty list, so checkAttributes then expects zeros throughout.
    switch (raw(slot) - raw(item_type::headwear)) {
        case 0: return {AttrId::HpMax};
        case 1: return {AttrId::Def, AttrId::Tenacity};
        case 2: return {AttrId::HitRate, AttrId::CritRate};
        case 3: return {AttrId::Atk};
        case 4: return {AttrId::Aspd, AttrId::Evasion};
        default: return {};
    }
}

auto identity(const EqmAttr& row) {
    return std::tie(row.id, row.quality);
}

}  // namespace

// EqmAttr and EqmLevelPrice each serve two tables. gains_ and heirPrices_ therefore name theirs,
// as the row type declares the table of base_ and stepPrices_.
GearData::GearData(TableStore& tables)
    : items_(tables),
      base_(tables),
      gains_(tables, "eqm_reinforce_base"),
      bands_(tables),
      stepPrices_(tables),
      tiers_(tables),
      heirPrices_(tables, "eqm_heir") {}

std::optional<ItemType> GearData::slot(ItemId id) const {
    const ItemEqm* found = piece(id);
    return found ? std::optional(found->type) : std::nullopt;
}

std::optional<SuitId> GearData::suit(ItemId id) const {
    const ItemEqm* found = piece(id);
    return found && found->suit != SuitId{} ? std::optional(found->suit) : std::nullopt;
}

std::optional<QualitySpan> GearData::qualitySpan(ItemId id) const {
    const RowGroup<EqmAttr> rows = base_.group(id);
    if (rows.empty()) return std::nullopt;
    // Reads just the ends of the piece's rows, so they must come in order of quality; a gap
    // between them goes unnoticed here and is caught by checkAttributes.
    return QualitySpan{rows.first()->quality, rows.last()->quality};
}

std::optional<Rate> GearData::growRatio(int level) const {
    const EqmReinforceDecay* band =
        bandHolding(bands_, &EqmReinforceDecay::min_lev, &EqmReinforceDecay::max_lev, level);
    return band ? std::optional(band->grow_ratio) : std::nullopt;
}

std::optional<AttrBlock> GearData::attributes(ItemId id, Quality quality, int level) const {
    const EqmAttr* base = baseAttributes(id, quality);
    const EqmAttr* gain = enhancementGain(id, quality);
    if (!base || !gain || !stepPrices_.contains(level) || level < firstLevel) return std::nullopt;

    Decimal levelsOfGain;
    // Level 1 adds nothing. Level 4 sums the ratios of levels 2, 3 and 4, each from its own band,
    // and one level outside the bands voids the whole result.
    for (int each = firstLevel + 1; each <= level; ++each) {
        const auto ratio = growRatio(each);
        if (!ratio) return std::nullopt;
        levelsOfGain += Decimal(*ratio);
    }
    AttrBlock block = base->attributes();
    // Rounding happens once, on the total. With a gain of 15 and two levels at a ratio of 0.9 that
    // is 1.8 × 15 = 27, where rounding each level would give 13 + 13 = 26.
    for (AttrId attr : columnAttrs) block[attr] += (levelsOfGain * (*gain)[attr]).floor();
    return block;
}

std::optional<int> GearData::stepPrice(int level) const {
    const auto price = stepPrices_.value(&EqmLevelPrice::cost_coin, level);
    // The top level has a row with price 0, which means that no step follows, not that the step is
    // free.
    return price && *price > 0 ? price : std::nullopt;
}

int GearData::highestLevel() const {
    const EqmLevelPrice* last = stepPrices_.sorted().last();
    return last ? last->lev : 0;
}

std::optional<std::int64_t> GearData::enhancementPrice(int from, int to) const {
    // The target level needs a row although its own price is not added: from 3 to 6 the prices at
    // 3, 4 and 5 count. Equal levels cost 0.
    if (from > to || !stepPrices_.contains(to)) return std::nullopt;
    std::int64_t price = 0;
    for (int level = from; level < to; ++level) {
        const auto step = stepPrice(level);
        if (!step) return std::nullopt;
        price += *step;
    }
    return price;
}

Result<Exchange> GearData::enhance(int level, const Bag& bag) const {
    if (!stepPrices_.contains(level)) return Refusal::Unknown;
    const auto price = stepPrice(level);
    if (!price) return Refusal::AtMaximum;
    return bag.pay(itemsOf(asset::copper, *price));
}

std::vector<const EqmReinforceAll*> GearData::tiersReached(int level) const {
    return selectRows(tiers_, [&](const EqmReinforceAll& tier) { return tier.lev <= level; });
}

const EqmReinforceAll* GearData::allGearTier(std::span<const int> wornLevels) const {
    // An empty slot shows as a list that is too short. The test also keeps min from an empty
    // range, for which it is undefined.
    if (std::ssize(wornLevels) != gearSlotCount) return nullptr;
    return highestReached(tiers_, &EqmReinforceAll::lev, std::ranges::min(wornLevels));
}

Result<HandOn> GearData::handOn(int giverLevel, int receiverLevel, const Bag& bag) const {
    const auto price = heirPrice(giverLevel);
    if (!price || !stepPrices_.contains(receiverLevel)) return Refusal::Unknown;
    if (giverLevel <= receiverLevel) return Refusal::NotAllowed;
    auto exchange = bag.pay(itemsOf(asset::copper, *price));
    if (!exchange) return *exchange.refusal();
    // Price and result both follow the giver: levels 40 and 12 become 1 and 40, for the price of
    // level 40.
    return HandOn{*exchange, firstLevel, giverLevel};
}

void GearData::check(Findings& findings) const {
    checkAttributes(findings);
    checkPrices(findings);
}

void GearData::checkAttributes(Findings& findings) const {
    for (const ItemEqm& gear : items_.allGear()) {
        const auto span = qualitySpan(gear.base_id);
        if (!findings.expect(span.has_value(), gear.base_id, "the piece has no base attributes")) continue;
        findings.expect(span->lowest == gear.quality, gear.quality, "the base attributes start at quality ",
                        raw(span->lowest));
        const Quality highest = std::min(stepped(gear.quality, qualitiesInSpan - 1), highestQuality);
        const EqmAttr& top = *base_.group(gear.base_id).last();
        findings.expect(span->highest == highest, top.quality, "the piece's span of qualities ends at ", raw(highest));
        // qualitySpan sees the ends alone, so the row count has to show that nothing is left out:
        // 3 to 5 takes three rows.
        findings.expect(std::ssize(base_.group(gear.base_id)) == raw(span->highest) - raw(span->lowest) + 1, top,
                        "the span of qualities has a gap");
    }

    expectRowOrder(base_, identity, "the rows stand in the order of id, then quality", findings);
    const EqmAttr* before = nullptr;
    for (const EqmAttr& row : base_) {
        const auto slotAttrs = attributesOfSlot(GearId::of(row.id) ? GearId::of(row.id)->slot() : ItemType{});
        for (AttrId attr : columnAttrs) {
            const bool carried = std::ranges::find(slotAttrs, attr) != slotAttrs.end();
            findings.expect((row[attr] != 0) == carried, row[attr], carried ? "the slot carries" : "the slot lacks",
                            " this attribute");
            if (before && before->id == row.id && carried)
                findings.expect(row[attr] > (*before)[attr], row[attr], "must rise with the quality");
        }
        before = &row;
    }

    // The loop below pairs the rows of both tables by position, so unequal sizes end the check
    // before base_ is indexed past its end.
    if (!findings.expect(gains_.size() == base_.size(), gains_, "the gains need one row for each row of ",
                         EqmAttr::table))
        return;
    for (std::size_t at = 0; at < gains_.size(); ++at) {
        const EqmAttr& gain = gains_[at];
        const EqmAttr& base = base_[at];
        if (!findings.expect(identity(gain) == identity(base), gain, "expected the piece and quality of line ", at + 1,
                             " of ", EqmAttr::table))
            continue;
        for (AttrId attr : columnAttrs) {
            findings.expect((gain[attr] != 0) == (base[attr] != 0), gain[attr],
                            "a gain is not 0 exactly where the base is not 0");
            // Multiplied out to stay in whole numbers: a base of 200 allows gains from 28 to 34.
            // Where both are 0 the test holds.
            findings.expect(100 * gain[attr] >= 14 * base[attr] && 100 * gain[attr] <= 17 * base[attr], gain[attr],
                            "a gain is 14 % to 17 % of the base, which is ", base[attr]);
        }
    }

    const EqmReinforceDecay* band = nullptr;
    for (const EqmReinforceDecay& next : bands_) {
        findings.expect(next.min_lev == (band ? band->max_lev + 1 : 0), next.min_lev,
                        "the bands follow each other from level 0");
        findings.expect(next.min_lev <= next.max_lev, next.max_lev, "a band ends where it starts or later");
        findings.expect(!band || next.grow_ratio < band->grow_ratio, next.grow_ratio, "the ratio falls band by band");
        band = &next;
    }
    // The attributes method needs a ratio for each level from 2 to the top. An empty table leaves
    // band null and fails here.
    findings.expect(band && band->max_lev >= highestLevel(), bands_, "the bands cover every enhancement level");
}

void GearData::checkPrices(Findings& findings) const {
    findings.expectCounting(stepPrices_, &EqmLevelPrice::lev, firstLevel);
    if (!stepPrices_.empty()) {
        // The last row is held out, since its price of 0 would break the rising order. The test
        // for emptiness keeps size() - 1 from wrapping around.
        const std::span<const EqmLevelPrice> steps = stepPrices_.all().first(stepPrices_.size() - 1);
        findings.expect(stepPrices_.all().back().cost_coin == 0, stepPrices_.all().back().cost_coin,
                        "the top level has no step, and its price is 0");
        findings.expectOrdered(steps, &EqmLevelPrice::cost_coin, std::less{}, "the step prices rise with the level");
        // With rising prices, a first price above 0 puts all steps above 0. stepPrice would
        // otherwise take a lower level for the top one.
        if (!steps.empty()) findings.expect(steps.front().cost_coin > 0, steps.front().cost_coin, "a step has a price");
    }

    findings.expectCounting(heirPrices_, &EqmLevelPrice::lev, firstLevel);
    findings.expectOrdered(heirPrices_, &EqmLevelPrice::cost_coin, std::less{}, "the prices rise with the level");
    findings.expect(heirPrices_.size() == stepPrices_.size(), heirPrices_,
                    "every level that a piece can have is priced");

    findings.expectOrdered(tiers_, &EqmReinforceAll::lev, std::less{}, "the tiers rise with the level");
    for (const EqmReinforceAll& tier : tiers_) {
        findings.expect(stepPrices_.contains(tier.lev), tier.lev, "no piece has this enhancement level");
        findings.expect(std::ranges::none_of(tier.attr, &AttrChange::relative), tier.attr,
                        "a tier grants flat amounts only");
    }
}

}  // namespace palace
