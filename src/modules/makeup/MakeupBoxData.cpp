/*
 * Raises the make-up box by EXP and prices the make-ups and face slots that a player can open. A
 * level's row gives the EXP to leave it and the make-ups it brings; raise walks these rows
 * upwards, while attributes are read from a separate table with the same levels. Unlocking and
 * slots test their conditions first and leave the price to the bag. The player's box and bag are
 * passed in, and results are returned, so nothing here is changed. The checks tie the tables to
 * one another and to the formulas at the top.
 */
#include "modules/makeup/MakeupBoxData.h"

#include <algorithm>
#include <cmath>

#include "common/Assets.h"
#include "common/table/Findings.h"

namespace palace {
namespace {

using ConditionKind = MakeupUnlockCondition::Kind;

// The EXP that check expects: 50 for level 1, 150 for level 2, 120 × 2 = 240 for level 3, 360 for
// level 4. The top level is left out by the caller, as it needs 0.
int expToLeave(int level) {
    if (level == 1) return 50;
    return level == 2 ? 150 : 120 * (level - 1);
}

// The formula behind one attribute column. It serves only the checks; players get the table's
// amounts.
struct AttrCurve {
    AttrId attr;
    int base;
    double exponent;

    double at(int level) const {
        // Level 1 stands apart because the power would give 0 there. For Atk, level 1 gives 190 /
        // 10 = 19, level 2 gives 190 × 1 = 190, and level 3 gives 190 × 2^1.2, rounded down to
        // 436.
        return level <= 1 ? std::floor(base / 10.0) : std::floor(base * std::pow(level - 1, exponent));
    }
};

constexpr AttrCurve attrCurves[] = {
    {AttrId::Atk, 190, 1.2},     {AttrId::Def, 180, 1.2},    {AttrId::HpMax, 480, 1.2},  {AttrId::CritRate, 50, 1.1},
    {AttrId::Tenacity, 50, 1.1}, {AttrId::HitRate, 50, 1.1}, {AttrId::Evasion, 50, 1.1},
};

void checkAttributes(const BoxAttr& row, Findings& findings) {
    for (const AttrCurve& curve : attrCurves)
        findings.expect(row[curve.attr] == curve.at(row.lev), row[curve.attr], "expected ",
                        std::llround(curve.at(row.lev)), ", which lies on the attribute's curve");
}

}  // namespace

// The span points into this row, so it must not outlive it. A sex without a group gets an empty
// span.
std::span<const FashionId> BoxUp::makeups(Sex sex) const {
    const auto* group = ids.of(sex);
    return group ? std::span(*group) : std::span<const FashionId>();
}

MakeupBoxData::MakeupBoxData(TableStore& tables)
    : types_(tables), levels_(tables), attributes_(tables), unlocks_(tables), faceSlots_(tables), expItems_(tables) {}

std::optional<AttrBlock> MakeupBoxData::attributes(int level) const {
    const BoxAttr* row = attributes_.find(level);
    return row ? std::optional(row->attributes()) : std::nullopt;
}

// Tests each row instead of stopping at the first higher level, so the result does not depend on
// the rows' order. Make-ups unlocked for a price are not included.
std::vector<FashionId> MakeupBoxData::makeupsUpTo(int level, Sex sex) const {
    std::vector<FashionId> held;
    for (const BoxUp& row : levels_)
        if (row.lev <= level) std::ranges::copy(row.makeups(sex), std::back_inserter(held));
    return held;
}

// With levels that need 50, 150 and 240, a new box that gains 250 pays 50, then 150, and ends at
// level 3 with 50 EXP and the make-ups of levels 2 and 3. Those of the starting level are not
// reported again.
Result<RaisedBox> MakeupBoxData::raise(MakeupBox box, int exp, Sex sex) const {
    const BoxUp* row = level(box.level);
    if (!row) return Refusal::Unknown;
    if (exp <= 0) return Refusal::OutOfRange;
    // A level is the top if it needs 0 EXP or if no row follows. Testing the need first also keeps
    // the loop below from climbing for nothing.
    const auto above = [this](const BoxUp& from) { return from.need_exp > 0 ? level(from.lev + 1) : nullptr; };
    if (!above(*row)) return Refusal::AtMaximum;

    std::vector<FashionId> unlocked;
    box.exp += exp;
    while (above(*row) && box.exp >= row->need_exp) {
        box.exp -= row->need_exp;
        row = above(*row);
        std::ranges::copy(row->makeups(sex), std::back_inserter(unlocked));
    }
    // At the top the remainder is set to 0, since there is no further level for it to count
    // towards.
    return RaisedBox{{row->lev, above(*row) ? box.exp : 0}, std::move(unlocked)};
}

// The time window is tested before the level, so a closed make-up is reported as Closed even to a
// box that is too low. A make-up that comes with its level has an empty cost.
Result<Exchange> MakeupBoxData::unlock(FashionId makeup, int boxLevel, Moment now, const Bag& bag) const {
    const BoxFashionActivate* row = unlockRow(makeup);
    if (!row) return Refusal::Unknown;
    if (!isBetween(row->start_time, row->end_time, now)) return Refusal::Closed;
    if (boxLevel < row->box_lev) return Refusal::LevelTooLow;
    return bag.pay(row->open_cond.cost);
}

Result<Exchange> MakeupBoxData::openFaceSlot(int number, VipLevel vip, const Bag& bag) const {
    const BoxDiyMakeup* slot = faceSlot(number);
    if (!slot) return Refusal::Unknown;
    if (vip < slot->need_vip) return Refusal::VipTooLow;
    return bag.pay(itemsOf(asset::gold, slot->need_gold));
}

// The order of the type rows matters because types() promises the order of the codes. Levels must
// count from 1 without gaps, since raise finds the next row by adding 1.
void MakeupBoxData::check(Findings& findings) const {
    int code = 0;
    for (const BoxBase& row : types_)
        findings.expect(typeOf(MakeupCode{++code}) == row.type, row.type, "row n holds the type of make-up code n");

    findings.expectCounting(levels_, &BoxUp::lev, 1);
    for (const BoxUp& row : levels_) checkLevel(row, findings);

    findings.expectCounting(attributes_, &BoxAttr::lev, 1);
    // Both tables count from 1, so equal sizes mean that they cover the same levels.
    findings.expect(attributes_.size() == levels_.size(), attributes_, "expected a row for each level of the box");
    for (const BoxAttr& row : attributes_) checkAttributes(row, findings);

    for (const BoxFashionActivate& makeup : unlocks_) checkUnlock(makeup, findings);

    findings.expectCounting(faceSlots_, &BoxDiyMakeup::id, 1);
    for (const BoxDiyMakeup& slot : faceSlots_)
        findings.expect(slot.need_vip == 0 || slot.need_gold == 0, slot,
                        "a slot asks for a VIP level or Gold, not both");
}

void MakeupBoxData::checkLevel(const BoxUp& row, Findings& findings) const {
    // The top row is recognised by its address, as the last of the sorted rows.
    findings.expectEqual(row.need_exp, &row == levels_.sorted().last() ? 0 : expToLeave(row.lev),
                         "50, 150, then 120 × (level − 1), and 0 at the top");
    // Compares pair by pair, so both lists need the same length and the same order.
    findings.expect(std::ranges::equal(row.makeups(Sex::Female), row.makeups(Sex::Male), {}, twinOf), row.ids,
                    "the make-ups of sex 1 are the twins of those of sex 0");
    for (Sex sex : bothSexes) {
        for (FashionId id : row.makeups(sex)) {
            // Together with checkUnlock this makes the link two-way: a make-up listed at a level
            // must have an unlock row naming that level, and the reverse.
            const BoxFashionActivate* makeup = unlockRow(id);
            findings.expect(makeup && makeup->open_cond.kind == ConditionKind::BoxLevel && makeup->box_lev == row.lev,
                            row.ids, BoxFashionActivate::table, " does not give make-up ", id, " with this level");
        }
    }
}

void MakeupBoxData::checkUnlock(const BoxFashionActivate& makeup, Findings& findings) const {
    findings.expectEqual(makeup.sex, sexOf(makeup.id), "the sex follows from the id");
    findings.expect(isMakeup(makeup.type) && typeOf(makeup.id) == makeup.type, makeup.type,
                    "expected the type of the make-up code in the id");

    const BoxUp* row = level(makeup.box_lev);
    // Without the level there is no list to search, so the check ends before the pointer is used.
    if (!findings.expect(row != nullptr, makeup.box_lev, "the box has no such level")) return;
    if (makeup.open_cond.kind == ConditionKind::BoxLevel)
        findings.expect(std::ranges::count(row->makeups(makeup.sex), makeup.id) > 0, makeup.box_lev, BoxUp::table,
                        " does not list the make-up at this level");
}

}  // namespace palace
