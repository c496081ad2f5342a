/*
 * Works out a formation's attributes at a level, the cost of its next level, and where heroes
 * stand after a change of formation. Slots move by way of the base formation: movedSlot translates
 * one slot, and slotMap and moveLineup apply it to a whole stance or line-up. The functions at the
 * top restate how the tables are built, and check compares the price rows and slot mappings with
 * what they compute.
 */
#include "modules/formation/FormationData.h"

#include <algorithm>

#include "common/Assets.h"
#include "common/Bands.h"
#include "common/table/Findings.h"

namespace palace {
namespace {

constexpr int levelsPerBand = 10;
constexpr int stanceSize = 5;

/// What each level of a band from level 21 on costs more than the level before it, band by band.
constexpr int coinSteps[] = {5000, 6000, 8000, 11000, 15000, 21000, 28000, 36000};

/// The Copper that reaching a level costs, as the price table is laid out; none beyond the last band.
std::optional<int> coinRule(int level) {
    // Up to level 20 the price is a direct formula: level 2 costs 1000, level 11 costs 10000,
    // level 12 costs 20000 and level 20 costs 100000.
    if (level == 1) return 500;
    if (level <= 11) return 1000 * (level - 1);
    if (level <= 20) return 10000 * (level - 10);
    // Lower levels have returned by now, so the difference is not negative and the cast is sound.
    // Levels 21 to 30 give band 0, and level 101 gives band 8, which is past the eight steps.
    const auto band = static_cast<std::size_t>((level - 21) / levelsPerBand);
    if (band >= std::size(coinSteps)) return std::nullopt;
    // Level 21 costs 100000 + 5000 = 105000, level 30 costs 150000, and level 31 starts the next
    // step with 156000. The level below never lies in a higher band, so the recursive result has a
    // value here.
    return *coinRule(level - 1) + coinSteps[band];
}

bool holds(const Stance& stance, GridSlot slot) {
    return stance.contains(slot);
}

// Compares attribute codes and the relative flag position by position and ignores the amounts.
// Lists with the same codes in another order, or of different lengths, are not equal.
bool sameCodes(const AttrValueList& a, const AttrValueList& b) {
    return std::ranges::equal(
        a, b, [](const AttrChange& x, const AttrChange& y) { return x.attr == y.attr && x.relative == y.relative; });
}

}  // namespace

Stance Stance::parse(std::string_view text) {
    Stance stance;
    // The list's own parser returns the base type, so its result is assigned to the base part of
    // the stance. The rules on size and repeats are applied afterwards.
    static_cast<CsvIdList<GridSlot>&>(stance) = CsvIdList<GridSlot>::parse(text);
    if (stance.size() != stanceSize) reject("expected ", stanceSize, " battle positions, found ", stance.size());
    for (std::size_t i = 0; i < stance.size(); ++i)
        if (std::count(stance.begin(), stance.end(), stance[i]) > 1) reject("slot ", stance[i], " stands twice");
    return stance;
}

std::string toString(const SlotMapping& mapping) {
    std::string text;
    // Two moves give "{4,1},{5,2}", with a comma between pairs but none in front; an empty mapping
    // gives an empty text.
    for (const SlotMove& move : mapping) text += concat(text.empty() ? "{" : ",{", move.from, ',', move.to, '}');
    return text;
}

// For a base of 1,2,3,4,5 and a stance of 2,3,4,6,7, the base slots left are 1 and 5 and the new
// ones taken are 6 and 7, which gives {1,6},{5,7}. Slots held by both are left out, and movedSlot
// reads a missing pair as "stays where it is". Two parsed stances have equally many slots left and
// taken, since both hold five different ones.
SlotMapping mappingOf(const Stance& base, const Stance& stance) {
    std::vector<GridSlot> left, taken;
    for (GridSlot slot : base)
        if (!holds(stance, slot)) left.push_back(slot);
    for (GridSlot slot : stance)
        if (!holds(base, slot)) taken.push_back(slot);
    std::ranges::sort(left);
    std::ranges::sort(taken);
    SlotMapping mapping;
    for (std::size_t i = 0; i < left.size() && i < taken.size(); ++i) mapping.push_back({left[i], taken[i]});
    return mapping;
}

FormationData::FormationData(TableStore& tables)
    : items_(tables), formations_(tables), bands_(tables), prices_(tables) {}

const FormationLevelUp* FormationData::growthBand(FormationId id, int level) const {
    return bandHolding(bands_.group(id), &FormationLevelUp::min_lev, &FormationLevelUp::max_lev, level);
}

std::optional<AttrBlock> FormationData::attributesAt(FormationId id, int level) const {
    const FormationBase* found = formation(id);
    if (!found || level < 1 || level > found->max_lev) return std::nullopt;
    AttrBlock block = applyChanges({}, found->attr);
    // The formation's own attributes already cover level 1, so growth starts at level 2. With
    // bands 1 to 10 and 11 to 20, level 12 adds the first band's growth nine times and the
    // second's three less one, that is twice.
    for (int reached = 2; reached <= level; ++reached) {
        const FormationLevelUp* band = growthBand(id, reached);
        if (!band) return std::nullopt;
        block = applyChanges(block, band->grow_attr);
    }
    return block;
}

Result<Exchange> FormationData::levelUp(FormationId id, int level, const Bag& bag) const {
    const FormationBase* found = formation(id);
    if (!found) return Refusal::Unknown;
    if (level < 0) return Refusal::OutOfRange;
    // Tested before the price lookup, so a formation at its top level is refused as AtMaximum even
    // where the price table has no further row.
    if (level >= found->max_lev) return Refusal::AtMaximum;
    const FormationUpgradeCost* price = levelPrice(level + 1);
    if (!price) return Refusal::Unknown;

    ItemCountList cost = itemsOf(asset::copper, price->cost_coin);
    // The fragment count applies to each piece separately: a price of 2 fragments for a formation
    // of four pieces asks for 2 of each, 8 in all, besides the Copper.
    for (ItemId piece : found->cost_items) addItems(cost, itemsOf(piece, price->fragment));
    return bag.pay(cost);
}

std::optional<GridSlot> FormationData::movedSlot(FormationId from, FormationId to, GridSlot slot) const {
    const FormationBase* source = formation(from);
    const FormationBase* target = formation(to);
    if (!source || !target || !holds(source->stance, slot)) return std::nullopt;

    // Through the base formation: the source's pairs read backwards, then the target's forwards.
    const auto back = std::ranges::find(source->pos_mapping, slot, &SlotMove::to);
    // A slot without a pair is one the source shares with the base, so it keeps its number. If the
    // source has {1,6} and the target has {1,8}, a hero on 6 goes back to 1 and then on to 8.
    const GridSlot onBase = back != source->pos_mapping.end() ? back->from : slot;
    const auto on = std::ranges::find(target->pos_mapping, onBase, &SlotMove::from);
    const GridSlot moved = on != target->pos_mapping.end() ? on->to : onBase;
    // Guards against a mapping that disagrees with the stance: a result outside the target's
    // stance is given as none, not as a position the formation lacks.
    return holds(target->stance, moved) ? std::optional(moved) : std::nullopt;
}

std::optional<SlotMapping> FormationData::slotMap(FormationId from, FormationId to) const {
    const FormationBase* source = formation(from);
    if (!source || !formation(to)) return std::nullopt;
    SlotMapping map;
    for (GridSlot slot : source->stance) {
        const auto moved = movedSlot(from, to, slot);
        // One slot that cannot be moved voids the whole map, so a caller never gets a partial one.
        if (!moved) return std::nullopt;
        map.push_back({slot, *moved});
    }
    return map;
}

Result<Lineup> FormationData::moveLineup(FormationId from, FormationId to, const Lineup& lineup) const {
    if (!formation(from) || !formation(to)) return Refusal::Unknown;
    Lineup moved;
    for (const PlacedHero& placed : lineup) {
        // The count includes the hero being placed, so more than one means that two heroes share a
        // slot. An empty line-up passes and stays empty.
        if (std::ranges::count(lineup, placed.slot, &PlacedHero::slot) > 1) return Refusal::OutOfRange;
        const auto slot = movedSlot(from, to, placed.slot);
        if (!slot) return Refusal::OutOfRange;
        moved.push_back({placed.hero, *slot});
    }
    return moved;
}

void FormationData::check(Findings& findings) const {
    findings.expectCounting(formations_, &FormationBase::id, raw(baseFormation));
    const FormationBase* base = formation(baseFormation);
    findings.expect(base, formations_, "the base formation ", baseFormation, " needs a row");
    const FormationBase* before = nullptr;
    for (const FormationBase& formation : formations_) {
        checkFormation(formation, base, findings);
        checkBands(formation, findings);
        // Both lists must have entries before front and back may be read. If one formation's
        // pieces end at 104, the next formation's must begin at 105.
        if (before && !before->cost_items.empty() && !formation.cost_items.empty())
            findings.expect(formation.cost_items.front() == stepped(before->cost_items.back(), 1), formation.cost_items,
                            "the pieces follow those of the formation before");
        before = &formation;
    }

    findings.expectCounting(prices_, &FormationUpgradeCost::lev, 1);
    for (const FormationUpgradeCost& price : prices_) {
        // Rounds up to whole bands: levels 1 to 10 need 1 of each piece, and level 11 needs (11 +
        // 9) / 10 = 2.
        findings.expectEqual(price.fragment, (price.lev + levelsPerBand - 1) / levelsPerBand,
                             "a piece for each band of ten levels begun");
        if (const auto coins = coinRule(price.lev))
            findings.expectEqual(price.cost_coin, *coins, "the price rises by the step of its band");
        else
            findings.report(price, "no level beyond ", levelsPerBand * (std::size(coinSteps) + 2), " has a price");
    }
}

void FormationData::checkFormation(const FormationBase& formation, const FormationBase* base,
                                   Findings& findings) const {
    findings.expectEqual(formation.name, concat("Tactics ", raw(formation.id) - raw(baseFormation) + 1),
                         "\"Tactics \" and the formation's number");
    findings.expect(std::ranges::is_sorted(formation.stance), formation.stance, "the slots stand in ascending order");
    findings.expect(!formation.attr.empty() && formation.attr.size() <= 2, formation.attr,
                    "a formation has one or two attributes");
    for (const AttrChange& change : formation.attr)
        findings.expect(!change.relative && raw(change.attr) <= raw(AttrId::Tenacity), formation.attr,
                        "a formation's attributes are flat amounts of attributes 1 to 8");

    findings.expect(formation.cost_items.size() == 4 || formation.cost_items.size() == 5, formation.cost_items,
                    "a formation has four or five pieces");
    for (std::size_t i = 1; i < formation.cost_items.size(); ++i)
        findings.expect(formation.cost_items[i] == stepped(formation.cost_items[i - 1], 1), formation.cost_items,
                        "the pieces have consecutive ids");
    for (ItemId piece : formation.cost_items)
        if (const ItemBase* goods = items_.goods(piece))
            findings.expectEqual(goods->desc, concat("Array pieces: used to compose ", formation.name),
                                 "the piece of item ", piece, " names its formation");

    findings.expect(formation.max_lev >= 1, formation.max_lev, "a formation has at least one level");
    // Without the base row there is no stance to compare with, and check has already reported its
    // absence. For the base itself the computed mapping is empty.
    if (base)
        findings.expectEqual(formation.pos_mapping, mappingOf(base->stance, formation.stance),
                             "the base's slots that this stance lacks, paired with its own that the base lacks");
}

void FormationData::checkBands(const FormationBase& formation, Findings& findings) const {
    const RowGroup<FormationLevelUp> bands = bands_.group(formation.id);
    // Returns early because the lines below dereference the first and last band.
    if (!findings.expect(!bands.empty(), formation, "the formation has no growth bands")) return;
    findings.expect(bands.first()->grow_attr == formation.attr, bands.first()->grow_attr,
                    "the first band grows by the formation's attributes");
    findings.expectEqual(bands.last()->max_lev, formation.max_lev, "the bands end at the highest level");

    int next = 1;
    const FormationLevelUp* before = nullptr;
    for (const FormationLevelUp& band : bands) {
        findings.expectEqual(band.min_lev, next, "a band begins where the one before ended");
        findings.expectEqual(band.max_lev, band.min_lev + levelsPerBand - 1, "a band holds ten levels");
        // Advanced before the attribute test, so a band with wrong attributes does not also upset
        // the level check of the band after it.
        next = band.max_lev + 1;
        if (!findings.expect(sameCodes(band.grow_attr, formation.attr), band.grow_attr,
                             "a band grows the formation's attributes, in their order"))
            continue;
        // Equal codes imply equal lengths, which lets both lists be read with one index. A band
        // that failed the test above never becomes before.
        if (before && sameCodes(before->grow_attr, band.grow_attr))
            for (std::size_t i = 0; i < band.grow_attr.size(); ++i)
                findings.expect(band.grow_attr[i].value >= before->grow_attr[i].value, band.grow_attr,
                                "a band grows no less than the band before");
        before = &band;
    }
}

}  // namespace palace
