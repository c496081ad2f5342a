// The operations activities that run on top of daily play: lucky days, the fortune cat, fixed Gold and the rankings.
// Which of them run, and when, the game says.
#pragma once

#include "common/Bag.h"
#include "common/forms/WindowLink.h"
#include "modules/activate_operate/OperateConstants.h"

namespace palace {

enum class LuckyDayId {
    Adventure = 10001,
    Encounter,
    FineryAdventure,
    Fishing,
    Fortune,
    Harem,
    Elixir,
    Talent,
    FineryEnhancement,
    Makeup,
    Mount,
};

struct LuckyDay {
    static constexpr std::string_view table = "act_sub_lucky_day";

    LuckyDayId id;
    std::string_view title;
    std::string_view desc;
    WindowLink jump_info;
    RoleLevel min_lev;

    PALACE_COLUMNS(id, title, desc, jump_info, min_lev)
};

struct FortuneCatPlayer {
    RoleLevel level;
    int drawsToday = 0;
    bool luckyFortuneDay = false;  // whether that lucky day runs
};

struct FortuneCatDraw {
    Exchange exchange;
    int multiplier = 1;  // the Copper granted already holds it
};

class ActivateOperateData {
public:
    explicit ActivateOperateData(TableStore& tables) : constants_(tables), luckyDays_(tables) {}

    const OperateConstants& constants() const { return constants_; }

    const LuckyDay* luckyDay(LuckyDayId id) const { return luckyDays_.find(id); }

    /// Whether a lucky day that runs applies to a player of this level.
    bool applies(LuckyDayId id, RoleLevel level) const;

    /// What some fishing EXP comes to while the Lucky Fishing Day runs.
    std::int64_t luckyFishingExp(std::int64_t exp, RoleLevel level) const;

    /// The Gold that the player's next draw costs.
    std::optional<std::int64_t> fortuneCatFee(const FortuneCatPlayer& player) const;

    /// The Copper of a draw, before its multiplier.
    std::optional<std::int64_t> fortuneCatYield(RoleLevel level) const;
    Result<FortuneCatDraw> drawFortuneCat(const FortuneCatPlayer& player, const Bag& bag, RandomSource& random) const;

    /// The Gold of a day of the fixed-Gold activity, counted from 1.
    std::optional<int> fixedGold(int day) const;

    /// How many places a ranking activity ranks; none for an activity of another kind.
    std::optional<int> rankedPlaces(OperateActivity ranking) const;
    std::span<const TargetTier> targetTiers(OperateActivity ranking) const;
    Result<ItemCountList> claimTarget(OperateActivity ranking, int tier, std::int64_t value, bool claimed) const;

    void check(Findings& findings) const;

private:
    OperateConstants constants_;
    Rows<LuckyDay, &LuckyDay::id> luckyDays_;
};

}  // namespace palace
