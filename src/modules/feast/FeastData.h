// Wedding banquets and private feasts: holding one, what its guests contribute, and what contribution and atmosphere
// bring.
#pragma once

#include <vector>

#include "common/Bag.h"
#include "common/GameTime.h"
#include "common/forms/EffectId.h"
#include "common/forms/RichTextMarkup.h"
#include "common/table/Rows.h"

namespace palace {

/// Chooses the rows of the tables that hold a block for each kind of feast.
PALACE_ID(FeastRewardSet)

struct FeastKind {
    static constexpr std::string_view table = "feast_feast_base";

    int id;
    int type;  // 1 for a wedding banquet, 2 and 3 for a private feast
    FeastRewardSet round;
    ItemCountList cost;
    int num;   // guests
    int time;  // seconds
    std::string_view title;
    RichTextMarkup desc;

    Moment endsAt(Moment start) const { return start + std::chrono::seconds{time}; }

    static constexpr auto defines = &FeastKind::round;
    PALACE_COLUMNS(id, type, round, cost, num, time, title, desc)
};

struct FeastAction {
    static constexpr std::string_view table = "feast_feast_action";

    int type;
    int contr;
    ItemCountList cost;
    std::optional<int> number;  // how often a guest may do it at one feast; none for no limit
    ItemCountList reward;

    PALACE_COLUMNS(type, contr, cost, number, reward)
};

struct FeastFlower {
    static constexpr std::string_view table = "feast_feast_flower";

    enum class Kind { Flower = 1, Firework = 2 };

    int id;
    Kind type;
    ItemId flower_id;    // 0 for a firework
    EffectId effect_id;  // empty for a flower
    int count;           // how often the effect plays
    ItemCountList cost;
    int contr;
    int charisma;  // for the host

    PALACE_COLUMNS(id, type, flower_id, effect_id, count, cost, contr, charisma)
};

struct FeastVisit {
    static constexpr std::string_view table = "feast_feast_npc_reward";

    int id;
    FeastRewardSet round;
    int number;  // the atmosphere at which the NPC comes
    StoryNpcId npcid;
    std::string_view content;

    PALACE_COLUMNS(id, round, number, npcid, content)
};

/// Paid to a guest whose contribution at one feast reaches `contr`.
struct FeastStep {
    static constexpr std::string_view table = "feast_feast_cumulate";

    int id;
    FeastRewardSet round;
    int contr;
    ItemCountList reward;

    PALACE_COLUMNS(id, round, contr, reward)
};

struct FeastRankReward {
    static constexpr std::string_view table = "feast_feast_rank";

    int id;
    FeastRewardSet round;
    int number;  // the place
    ItemCountList reward;

    PALACE_COLUMNS(id, round, number, reward)
};

/// What it holds comes with the feast's end.
struct FeastEndReward {
    static constexpr std::string_view table = "feast_feast_over_reward";

    FeastRewardSet round;

    PALACE_COLUMNS(round)
};

struct FeastContribution {
    Exchange exchange;
    int contribution = 0;
    int charisma = 0;
    EffectId effect;  // to be played, if it is not empty
};

class FeastData {
public:
    explicit FeastData(TableStore& tables);

    const FeastKind* kind(int id) const { return kinds_.find(id); }
    const FeastAction* action(int type) const { return actions_.find(type); }
    const FeastFlower* flower(int id) const { return flowers_.find(id); }
    RowGroup<FeastStep> steps(const FeastKind& kind) const { return steps_.group(kind.round); }
    RowGroup<FeastEndReward> endRewards(const FeastKind& kind) const { return endRewards_.group(kind.round); }

    Result<Exchange> hold(int kindId, const Bag& bag) const;

    /// Whether one more guest may come to a feast.
    Result<> admit(const FeastKind& kind, int guests, Moment start, Moment now) const;

    Result<FeastContribution> act(int type, int timesDone, const Bag& bag) const;
    Result<FeastContribution> sendFlower(int id, const Bag& bag) const;

    /// The reward of the step at `stepContribution`, for a guest who has contributed `contribution`.
    Result<ItemCountList> claimStep(const FeastKind& kind, int stepContribution, int contribution, bool claimed) const;

    /// The NPCs who come, in their order, as the highest atmosphere so far rises from `before` to `after`.
    std::vector<const FeastVisit*> visits(const FeastKind& kind, int before, int after) const;

    /// What each guest gets at the end, in the order given. Of two equal guests the earlier is placed higher; a guest
    /// who has contributed nothing has no place.
    std::vector<ItemCountList> rankRewards(const FeastKind& kind, std::span<const int> contributions) const;

    void check(Findings& findings) const;

private:
    void checkRewardSet(const FeastKind& kind, Findings& findings) const;

    Rows<FeastKind, &FeastKind::id> kinds_;
    Rows<FeastAction, &FeastAction::type> actions_;
    Rows<FeastFlower, &FeastFlower::id> flowers_;
    Rows<FeastVisit, &FeastVisit::round, &FeastVisit::number> visits_;
    Rows<FeastStep, &FeastStep::round, &FeastStep::contr> steps_;
    Rows<FeastRankReward, &FeastRankReward::round, &FeastRankReward::number> ranks_;
    RowGroups<FeastEndReward, &FeastEndReward::round> endRewards_;
};

}  // namespace palace
