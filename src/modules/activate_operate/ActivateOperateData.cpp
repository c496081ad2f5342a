/*
 * Computes the fees, yields and rewards of the operations activities from named constants and the
 * table of lucky days. drawFortuneCat brings most of it together: it gets the price from
 * fortuneCatFee and the base Copper from fortuneCatYield, tests the bag, draws a multiplier and
 * returns the exchange. No record of the player is kept, so the caller supplies the draws made,
 * the level and whether a reward was claimed. A missing fee or yield constant leads to no value,
 * which the draw turns into a refusal.
 */
#include "modules/activate_operate/ActivateOperateData.h"

#include <algorithm>

#include "common/Assets.h"
#include "common/Bands.h"
#include "common/Claim.h"

namespace palace {
namespace {

// The table states these two bonuses only in words.
constexpr Percent luckyFishingShare{120};
// This is the share still paid: a fee of 80 becomes 40.
constexpr Percent luckyFortuneFee{50};

constexpr std::string_view freeDraws = "free_draw_num";
constexpr std::string_view lowestFee = "pay_draw_fee_min";
constexpr std::string_view feeStep = "pay_draw_fee_step";
constexpr std::string_view highestFee = "pay_draw_fee_max";
constexpr std::string_view firstGrowingLevel = "below_lev";
constexpr std::string_view lowestYield = "below_lev_coin";
constexpr std::string_view yieldStep = "beyond_lev_coin_step";
constexpr std::string_view multipliers = "crit_rate";
constexpr std::string_view fixedGoldDays = "fix_gold";

struct RankingNames {
    OperateActivity activity;
    std::string_view places;
    std::string_view targets;
};

// Each ranking pairs a number, its count of places, with a list of target tiers. check walks this
// table, so a ranking added here is checked as well.
constexpr RankingNames rankings[] = {
    {OperateActivity::CombatRanking, "combat_rank", "combat_target"},
    {OperateActivity::CharmRanking, "charm_rank", "charm_target"},
    {OperateActivity::LevelRanking, "lev_rank", "lev_target"},
    {OperateActivity::GuildRanking, "guild_rank", "guild_target"},
    {OperateActivity::PartnerRanking, "partner_rank", "partner_target"},
};

/// Empty names for an activity that is no ranking.
RankingNames namesOf(OperateActivity activity) {
    const auto found = std::ranges::find(rankings, activity, &RankingNames::activity);
    return found != std::end(rankings) ? *found : RankingNames{activity};
}

}  // namespace

// Tests only the row and the level; whether the day is running is for the caller to know. An id
// without a row does not apply.
bool ActivateOperateData::applies(LuckyDayId id, RoleLevel level) const {
    const LuckyDay* day = luckyDay(id);
    return day && level >= day->min_lev;
}

std::int64_t ActivateOperateData::luckyFishingExp(std::int64_t exp, RoleLevel level) const {
    return applies(LuckyDayId::Fishing, level) ? luckyFishingShare.of(exp) : exp;
}

std::optional<std::int64_t> ActivateOperateData::fortuneCatFee(const FortuneCatPlayer& player) const {
    const auto free = constants_.number(freeDraws);
    const auto lowest = constants_.number(lowestFee);
    const auto step = constants_.number(feeStep);
    const auto highest = constants_.number(highestFee);
    // All four constants are required even when the next draw would be free.
    if (!free || !lowest || !step || !highest || player.drawsToday < 0) return std::nullopt;

    // drawsToday counts the draws already made. With 2 free draws, a lowest fee of 10, a step of 5
    // and a highest fee of 30, the next draw is free after 0 or 1 draws, costs 10 after 2, 15
    // after 3, and 30 from 6 on.
    const std::int64_t paidDraws = std::int64_t{player.drawsToday} - *free;
    if (paidDraws < 0) return 0;
    const std::int64_t fee = std::min<std::int64_t>(*lowest + *step * paidDraws, *highest);
    // The cap comes before the lucky day's share, so the highest fee is reduced too.
    return player.luckyFortuneDay && applies(LuckyDayId::Fortune, player.level) ? luckyFortuneFee.of(fee) : fee;
}

std::optional<std::int64_t> ActivateOperateData::fortuneCatYield(RoleLevel level) const {
    const auto growsFrom = constants_.number(firstGrowingLevel);
    const auto lowest = constants_.number(lowestYield);
    const auto step = constants_.number(yieldStep);
    if (!growsFrom || !lowest || !step || level < 1 || level > highestRoleLevel) return std::nullopt;
    // The + 1 gives the first growing level a step of its own. If growth starts at 30 with a
    // lowest yield of 1000 and a step of 100, level 29 yields 1000, level 30 yields 1100 and level
    // 32 yields 1300.
    return *lowest + *step * std::max<std::int64_t>(0, std::int64_t{level} - *growsFrom + 1);
}

Result<FortuneCatDraw> ActivateOperateData::drawFortuneCat(const FortuneCatPlayer& player, const Bag& bag,
                                                           RandomSource& random) const {
    const auto fee = fortuneCatFee(player);
    const auto yield = fortuneCatYield(player.level);
    if (!fee || !yield) return Refusal::Unknown;
    const ItemCountList price = itemsOf(asset::gold, *fee);
    // The bag is tested before the multiplier is drawn, so a player short of Gold takes nothing
    // from the random source.
    if (!bag.covers(price)) return Refusal::NotEnoughItems;

    const auto* drawn = drawByWeight(constants_.list<WeightedChoiceList<int>>(multipliers), random);
    if (!drawn) return Refusal::Unknown;
    // The exchange is only described here, since the bag is const. A yield of 1000 with multiplier
    // 3 grants 3000 Copper.
    return FortuneCatDraw{{price, itemsOf(asset::copper, *yield * drawn->choice)}, drawn->choice};
}

std::optional<int> ActivateOperateData::fixedGold(int day) const {
    const DayRange* range =
        bandHolding(constants_.list<DayRangeList>(fixedGoldDays), &DayRange::first, &DayRange::last, day);
    return range ? std::optional(range->amount) : std::nullopt;
}

std::optional<int> ActivateOperateData::rankedPlaces(OperateActivity ranking) const {
    return constants_.number(namesOf(ranking).places);
}

std::span<const TargetTier> ActivateOperateData::targetTiers(OperateActivity ranking) const {
    return constants_.list<TargetTierList>(namesOf(ranking).targets);
}

Result<ItemCountList> ActivateOperateData::claimTarget(OperateActivity ranking, int tier, std::int64_t value,
                                                       bool claimed) const {
    // Tiers are matched by their number, not by their position in the list, and a value equal to
    // the threshold is enough.
    for (const TargetTier& target : targetTiers(ranking))
        if (target.tier == tier) return claimOnce(target.reward, value >= target.threshold, claimed);
    return Refusal::Unknown;
}

void ActivateOperateData::check(Findings& findings) const {
    constants_.check(findings);
    for (auto name : {freeDraws, lowestFee, feeStep, highestFee, firstGrowingLevel, lowestYield, yieldStep})
        constants_.expectNumber(name, findings);
    constants_.expectList<WeightedChoiceList<int>>(multipliers, findings);
    constants_.expectList<DayRangeList>(fixedGoldDays, findings);
    for (const RankingNames& ranking : rankings) {
        constants_.expectNumber(ranking.places, findings);
        constants_.expectList<TargetTierList>(ranking.targets, findings);
    }
    // The ids are expected to count up from 10001, as the enumerators of LuckyDayId do.
    findings.expectCounting(luckyDays_, &LuckyDay::id, raw(LuckyDayId::Adventure));
}

}  // namespace palace
