/*
 * Works out the moves in a garden: buying a field, sowing, fertilizing, harvesting and stealing.
 * The field's state, the planting, the bag and the time all come from the caller, and each result
 * is returned for the caller to store. The planting that sow returns is what fertilize, harvest
 * and steal later take. Each method refuses for the first reason that applies, so the order of its
 * tests decides which refusal the player gets.
 */
#include "modules/courtyard/GardenData.h"

#include <algorithm>

#include "common/Bands.h"
#include "common/table/Findings.h"

namespace palace {
namespace {

constexpr int cropsPerSteal = 1;

}  // namespace

GardenData::GardenData(TableStore& tables)
    : items_(tables), fields_(tables), seeds_(tables), fertilizers_(tables), steals_(tables) {}

bool GardenData::isOpen(FieldState state, VipLevel vip) const {
    const GardenField* found = field(state.pos);
    // The two kinds of field do not mix: `bought` is ignored for a field that opens by itself, and
    // a bought field stays open whatever the VIP level.
    return found && (found->auto_open ? vip >= found->vip_lev : state.bought);
}

Result<Exchange> GardenData::buyField(FieldState state, VipLevel vip, const Bag& bag) const {
    const GardenField* found = field(state.pos);
    if (!found) return Refusal::Unknown;
    if (isOpen(state, vip)) return Refusal::AlreadyDone;
    // A field that opens by itself never gets past this line: at its VIP level it is already open,
    // and below it the level is too low. Only fields with a price reach the payment.
    if (vip < found->vip_lev) return Refusal::VipTooLow;
    return bag.pay(found->item);
}

Result<Sowing> GardenData::sow(ItemId seedId, FieldState state, VipLevel vip, Moment now, const Bag& bag) const {
    const GardenSeed* sown = seed(seedId);
    const GardenField* soil = field(state.pos);
    if (!sown || !soil) return Refusal::Unknown;
    if (!isOpen(state, vip)) return Refusal::Locked;
    const ItemCountList used = itemsOf(seedId, 1);
    if (!bag.covers(used)) return Refusal::NotEnoughItems;

    // The amount is settled by the field's grade at sowing, and the harvest later pays just what
    // the planting holds.
    const ItemCount crop{sown->crop_id, soil->is_high ? sown->high : sown->low};
    return Sowing{used, {crop, now + std::chrono::seconds{sown->time}}};
}

Result<Planting> GardenData::fertilize(Planting planting, int fertilizer, Moment now) const {
    const Fertilizer* used = rowAtPlace(fertilizers_, fertilizer);
    if (!used) return Refusal::Unknown;
    // A crop is ripe from the very moment `ripeAt`, here as in harvest and steal.
    if (planting.ripeAt <= now) return Refusal::NotAllowed;
    // The time never moves into the past: with 100 seconds left, a fertilizer of 300 makes the
    // crop ripe now.
    planting.ripeAt = std::max(now, planting.ripeAt - std::chrono::seconds{used->time});
    return planting;
}

Result<ItemCountList> GardenData::harvest(const Planting& planting, Moment now) const {
    if (now < planting.ripeAt) return Refusal::TooEarly;
    return itemsOf(planting.crop.id, planting.crop.count);
}

Result<ItemCountList> GardenData::steal(const Planting& planting, VipLevel vip, int stealsToday, Moment now) const {
    const auto allowed = stealsPerDay(vip);
    if (!allowed) return Refusal::Unknown;
    if (stealsToday >= *allowed) return Refusal::UsedUp;
    if (now < planting.ripeAt) return Refusal::TooEarly;
    // The planting itself is not reduced here. If the caller lowers the count after each theft, a
    // crop of 3 can be robbed twice, and the last one stays with its owner.
    if (planting.crop.count <= cropsPerSteal) return Refusal::NotAllowed;
    return itemsOf(planting.crop.id, cropsPerSteal);
}

void GardenData::check(Findings& findings) const {
    findings.expectCounting(fields_, &GardenField::pos, 1);
    // Both sides must agree, so a price on a field that opens by itself is reported, and so is a
    // missing price on any other.
    for (const GardenField& field : fields_)
        findings.expect(field.auto_open == field.item.empty(), field.item, "a field opens by itself or has a price");

    for (const GardenSeed& seed : seeds_) {
        findings.expect(items_.hasType(seed.seed_id, item_type::seed), seed.seed_id, "this item is no seed");
        findings.expect(items_.hasType(seed.crop_id, item_type::crop), seed.crop_id, "this item is no crop");
        findings.expect(seed.time > 0, seed.time, "growing takes time");
        findings.expect(0 < seed.low && seed.low <= seed.high, seed.low, "expected 1 to the high amount");
    }

    // Half the level is rounded up: VIP 0 gets 5, VIP 1 and 2 get 6, VIP 3 gets 7, and from VIP 9
    // on it stays at 10.
    for (VipLevel vip = 0; vip <= highestVipLevel; ++vip)
        if (const auto* row = steals_.find(vip); findings.expect(row, steals_, "VIP ", vip, " needs a row"))
            findings.expectEqual(row->num, std::min(10, 5 + (vip + 1) / 2), "5 + half the VIP level, up to 10");
}

}  // namespace palace
