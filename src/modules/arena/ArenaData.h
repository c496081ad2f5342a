// What the arena ranking and the duel pay.
#pragma once

#include <optional>

#include "common/forms/ItemCountList.h"
#include "common/table/Rows.h"

namespace palace {

struct ArenaRankReward {
    static constexpr std::string_view table = "arena_arena_rank_reward";

    int rank_id;
    int score_arena;
    int gold;

    PALACE_COLUMNS(rank_id, score_arena, gold)
};

enum class DuelResult { Lost = 0, Won = 1 };
constexpr CodeRange codeRange(DuelResult) {
    return {0, 1};
}

struct FightCompeteRewards {
    static constexpr std::string_view table = "fight_compete_fight_compete_rewards";

    DuelResult result;
    ItemCountList rewards;

    PALACE_COLUMNS(result, rewards)
};

class ArenaData {
public:
    explicit ArenaData(TableStore& tables) : places_(tables), duels_(tables) {}

    /// Arena Points and Gold. A place without a row is paid as the nearest better place that has one, so the last row
    /// pays everybody below it.
    std::optional<ItemCountList> arenaPay(int place) const;

    std::optional<ItemCountList> duelPay(DuelResult result) const {
        return duels_.value(&FightCompeteRewards::rewards, result);
    }

    void check(Findings& findings) const;

private:
    Rows<ArenaRankReward, &ArenaRankReward::rank_id> places_;
    Rows<FightCompeteRewards, &FightCompeteRewards::result> duels_;
};

}  // namespace palace
