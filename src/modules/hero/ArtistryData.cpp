/*
 * Turns materials into art EXP and raises an art's level with it. feed tests the art, the partner
 * and the materials, asks the bag for the payment, and only then runs the EXP through the level
 * rows. It stores nothing: the caller gets the exchange and the new progress and has to apply
 * both. check holds the level rows to their EXP formula and makes sure that each soul has an EXP
 * row.
 */
#include "modules/hero/ArtistryData.h"

#include <algorithm>

#include "common/table/Findings.h"
#include "modules/item/ItemIds.h"

namespace palace {
namespace {

// In ten-thousandths, so a fifth.
constexpr Rate luckyDayBonus{2000};
constexpr int artIdBase = 10000;  // art 10000 + n raises attribute n
constexpr ItemId soulStones[] = {ItemId{20900}, ItemId{20901}};

}  // namespace

ArtistryData::ArtistryData(TableStore& tables) : items_(tables), arts_(tables), levels_(tables), exp_(tables) {}

std::optional<AttrBlock> ArtistryData::bonus(ArtId id, int at) const {
    const ArtLevel* row = level(id, at);
    if (!row) return std::nullopt;
    return AttrBlock{{row->attr_id, row->attr_val}};
}

std::optional<std::int64_t> ArtistryData::expFrom(const ItemCountList& materials, bool luckyDay) const {
    std::int64_t total = 0;
    for (const ItemCount& material : materials) {
        const auto each = expOf(material.id);
        if (!each) return std::nullopt;
        // The bonus is rounded for one item and then multiplied: ten souls of 3 EXP give 30 on a
        // lucky day, where a fifth of the total would have made it 36.
        total += (*each + (luckyDay ? luckyDayBonus.of(*each) : 0)) * material.count;
    }
    return total;
}

Result<ArtFeeding> ArtistryData::feed(ArtId id, ArtProgress now, int partnerLevel, const ItemCountList& materials,
                                      const Bag& bag, bool luckyDay) const {
    const Art* fed = art(id);
    if (!fed || !level(id, now.level)) return Refusal::Unknown;
    if (partnerLevel < fed->open_lv) return Refusal::LevelTooLow;
    // The highest level is simply the last one with a row; no constant holds it.
    if (!level(id, now.level + 1)) return Refusal::AtMaximum;
    // Counts below 1 must stop here, since a negative one would take EXP away in the sum.
    if (materials.empty() || std::ranges::any_of(materials, [](const ItemCount& item) { return item.count < 1; }))
        return Refusal::OutOfRange;
    const auto gained = expFrom(materials, luckyDay);
    if (!gained) return Refusal::NotAllowed;
    auto exchange = bag.pay(materials);
    if (!exchange) return *exchange.refusal();

    now.exp += *gained;
    // With steps of 1, 16 and 36, an art at level 0 holding 20 EXP goes to level 1 with 19, then
    // to level 2 with 3, and stops. The test for a next row keeps the level from passing the last
    // one; EXP beyond that is kept, not lost.
    for (const ArtLevel* row = level(id, now.level); row && level(id, now.level + 1) && now.exp >= row->need_exp;
         row = level(id, now.level)) {
        now.exp -= row->need_exp;
        ++now.level;
    }
    return ArtFeeding{*exchange, now};
}

void ArtistryData::check(Findings& findings) const {
    for (const Art& art : arts_) {
        findings.expectEqual(art.id, ArtId{artIdBase + raw(art.attr)}, "art 10000 + n raises attribute n");
        const RowGroup<ArtLevel> levels = levels_.group(art.id);
        // Without levels the tests below have no levels[0] to read, so the art is skipped.
        if (!findings.expect(!levels.empty(), levels_, "art ", art.id, " needs levels")) continue;
        findings.expectCounting(levels, &ArtLevel::level, 0);
        findings.expectEqual(levels[0].attr_val, 0, "an art gives nothing at level 0");
        for (const ArtLevel& row : levels) {
            findings.expectEqual(row.attr_id, art.attr, "a level raises its art's attribute");
            findings.expectEqual(row.need_exp, row.level == 0 ? 1 : 4 * (row.level + 1) * (row.level + 1),
                                 "a level takes 4 × (level + 1)² EXP, and level 0 one");
        }
        findings.expectOrdered(levels, &ArtLevel::attr_val, std::less{}, "an art's bonus rises with its level");
    }
    for (const ArtExp& material : exp_) {
        findings.expect(material.exp > 0, material.exp, "a material gives some EXP");
        findings.expect(
            items_.hasType(material.item_id, item_type::soul) || std::ranges::count(soulStones, material.item_id) > 0,
            material.item_id, "only souls and soul stones feed an art");
    }
    // The opposite direction of the loop above: a soul without an EXP row would make expFrom give
    // nothing for any list that contains it.
    for (const ItemBase& goods : items_.allGoods())
        if (goods.type == item_type::soul)
            findings.expect(expOf(goods.base_id).has_value(), exp_, "soul ", goods.base_id, " needs its art EXP");
}

}  // namespace palace
