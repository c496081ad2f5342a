/*
 * Answers what the courtyard's pond, exchange counter and visitors' seats give a player. The
 * methods are const and book nothing: a catch, a bottle's content or an exchange is returned, and
 * the caller has to apply it. A catch joins two lookups, the list for the fishing result and the
 * EXP for the role level, and is refused if either fails. The check compares the tables with the
 * item catalogue and with the EXP steps of the role levels.
 */
#include "modules/courtyard/CourtyardData.h"

#include "common/Select.h"
#include "common/table/Findings.h"

namespace palace {
namespace {

/// The role levels whose fishing EXP is a share of the step to the next level, with the divisor of each: 1200 from 41
/// to 59, and from 70 to 81 a divisor that starts at 1920 and grows by 240 every two levels.
std::optional<int> fishingDivisor(RoleLevel level) {
    if (level >= 41 && level <= 59) return 1200;
    // The integer division pairs the levels: 70 and 71 give 1920, 72 and 73 give 2160, and 81
    // gives 1920 + 240 × 5 = 3120.
    if (level >= 70 && level <= 81) return 1920 + 240 * ((level - 70) / 2);
    // For other levels, such as 60 to 69, checkFishingExp skips the row.
    return std::nullopt;
}

}  // namespace

CourtyardData::CourtyardData(TableStore& tables)
    : items_(tables),
      roleLevels_(tables),
      fishingExp_(tables),
      catchLists_(tables),
      bottles_(tables),
      offers_(tables),
      seats_(tables) {}

std::optional<int> CourtyardData::fishingExp(RoleLevel level) const {
    const FishingExp* row = highestReached(fishingExp_, &FishingExp::lev, level);
    // The last row reached would answer for any higher number, so levels beyond the highest role
    // level are turned away here.
    return row && level <= highestRoleLevel ? std::optional(row->exp) : std::nullopt;
}

Result<FishingCatch> CourtyardData::catchFish(FishingResult result, RoleLevel level, RandomSource& random) const {
    const CatchList* list = catchList(result);
    const auto exp = fishingExp(level);
    // The draw is made only when both the list and the EXP are known, so an unknown result or
    // level does not use up a random number.
    const WeightedItem* fish = list && exp ? drawByWeight(list->reward, random) : nullptr;
    if (!fish) return Refusal::Unknown;
    return FishingCatch{fish->prize(), *exp};
}

Result<ItemCountList> CourtyardData::openDriftBottle(RandomSource& random) const {
    const DriftBottle* bottle = drawAny(bottles_, random);
    if (!bottle) return Refusal::Unknown;
    return itemsOf(bottle->reward_id, 1);
}

Result<Exchange> CourtyardData::takeOffer(int id, const Bag& bag) const {
    const CourtyardOffer* offer = offers_.find(id);
    if (!offer) return Refusal::Unknown;
    return bag.pay(offer->lose_item, offer->gain_item);
}

std::vector<const VisitSeat*> CourtyardData::openSeats(OfficialGrade host) const {
    // A seat opens at its own grade, not above it. As check wants grades that never fall from one
    // seat to the next, the open seats are the first ones of the table.
    return selectRows(seats_, [host](const VisitSeat& seat) { return seat.grade <= host; });
}

void CourtyardData::check(Findings& findings) const {
    findings.expectCounting(fishingExp_, &FishingExp::lev, 1);
    checkFishingExp(findings);
    for (FishingResult result : {FishingResult::Ordinary, FishingResult::Fine})
        findings.expect(catchList(result), catchLists_, "result ", result, " needs a list");
    for (const CatchList& list : catchLists_)
        for (const WeightedItem& entry : list.reward)
            findings.expect(items_.hasType(entry.id, item_type::fish), list.reward, "item ", entry.id, " is no fish");

    for (const CourtyardOffer& offer : offers_) {
        // The type decides what every item of the price must be: fish for a fish offer, crops
        // otherwise.
        const ItemType paidIn = offer.type == CourtyardOffer::PaidIn::Fish ? item_type::fish : item_type::crop;
        findings.expect(!offer.lose_item.empty(), offer.lose_item, "an offer needs a price");
        for (const ItemCount& paid : offer.lose_item)
            findings.expect(items_.hasType(paid.id, paidIn), offer.lose_item, "item ", paid.id,
                            " is not what the offer's type is paid in");
    }

    findings.expectCounting(seats_, &VisitSeat::pos, 1);
    findings.expectOrdered(seats_, &VisitSeat::grade, std::less_equal{}, "the seats open in their order");
}

void CourtyardData::checkFishingExp(Findings& findings) const {
    for (const FishingExp& row : fishingExp_) {
        const auto divisor = fishingDivisor(row.lev);
        const auto step = roleLevels_.value(&HeroLevel::exp, row.lev);
        // Levels without a known divisor or without a step in the hero table are passed over, not
        // reported.
        if (!divisor || !step) continue;
        // Adding half the divisor first turns the integer division into rounding. With a divisor
        // of 1200, a step of 2900 gives 3500 / 1200 = 2, and a step of 3000 gives 3600 / 1200 = 3.
        findings.expectEqual(row.exp, static_cast<int>((*step + *divisor / 2) / *divisor), "the EXP of a catch is ",
                             HeroLevel::table, " over ", *divisor, ", to the nearest whole number");
    }
}

}  // namespace palace
