// A festival's two short adventures, one of finery and one of battles, with their goals and their ranking.
#pragma once

#include "common/forms/MonsterLineup.h"
#include "modules/dungeon/DungeonData.h"
#include "modules/festival_dungeon/GoalCondition.h"

namespace palace {

PALACE_ID(FestivalActivityId)

/// An adventure's stage that belongs to a festival activity. A `max_num` of 0 is no limit.
struct FestivalStage : BattleStage {
    FestivalActivityId sub_id;
    int type;
    ShapeId showIcon;
    ShapeId shownpc;
};

struct FestivalFineryStage : FestivalStage {
    static constexpr std::string_view table = "festival_act_fashion";
    static constexpr int stageType = 6;

    SubjectId fashion_subject;  // the outfit's score against it gives the stars

    PALACE_COLUMNS(sub_id, type, id, chapter, name, chapter_name, min_lev, cost, max_num, fashion_subject, role_exp,
                   partner_exp, coin, honor, attainment, rare_out, showIcon, shownpc)
};

struct FestivalChallengeStage : FestivalStage {
    static constexpr std::string_view table = "festival_act_memoirist";
    static constexpr int stageType = 7;

    MonsterLineup wave_one;
    std::string_view rule;  // the chapter's hint

    PALACE_COLUMNS(sub_id, type, id, chapter, name, chapter_name, min_lev, cost, max_num, wave_one, role_exp,
                   partner_exp, coin, honor, attainment, rare_out, showIcon, shownpc, rule)
};

struct FestivalGoal {
    static constexpr std::string_view table = "festival_act_fashion_reward";

    FestivalActivityId sub_id;
    int id;
    ItemCountList reward;
    GoalCondition condition;
    std::string_view name;

    PALACE_COLUMNS(sub_id, id, reward, condition, name)
};

struct FestivalClearReward : FestivalGoal {
    static constexpr std::string_view table = "festival_act_memoirist_reward";

    int chapter_id;

    PALACE_COLUMNS(sub_id, id, reward, condition, name, chapter_id)
};

struct FestivalRankReward {
    static constexpr std::string_view table = "festival_act_fashion_rank";

    FestivalActivityId sub_id;
    int rank;
    ItemCountList reward;

    PALACE_COLUMNS(sub_id, rank, reward)
};

class FestivalDungeonData {
public:
    explicit FestivalDungeonData(TableStore& tables);

    /// A stage of either kind.
    const FestivalStage* stage(FestivalActivityId activity, StageId id) const;
    RowGroup<FestivalFineryStage> fineryStages(FestivalActivityId activity) const { return finery_.group(activity); }
    const FestivalFineryStage* fineryStage(FestivalActivityId activity, StageId id) const {
        return finery_.find(activity, id);
    }
    const FestivalChallengeStage* challengeStage(FestivalActivityId activity, StageId id) const {
        return challenge_.find(activity, id);
    }
    RowGroup<FestivalChallengeStage> challengeChapter(FestivalActivityId activity, int chapter) const {
        return chapters_.group(activity, chapter);
    }

    /// What an attempt costs, if the player may make it.
    Result<Exchange> enter(FestivalActivityId activity, StageId id, RoleLevel level, int attemptsUsed,
                           const Bag& bag) const;
    Result<StagePay> clear(FestivalActivityId activity, StageId id) const;

    /// The goals or the clear rewards of an activity, as they are written.
    std::vector<const FestivalGoal*> goals(FestivalActivityId activity) const;
    Result<ItemCountList> claimGoal(FestivalActivityId activity, int id, const ClearedStages& cleared,
                                    bool claimed) const;

    /// None for a place that is not paid.
    std::optional<ItemCountList> rankReward(FestivalActivityId activity, int place) const {
        return ranks_.value(&FestivalRankReward::reward, activity, place);
    }

    void check(Findings& findings) const;

private:
    void checkChallenge(const FestivalChallengeStage& stage, Findings& findings) const;
    void checkGoal(const FestivalGoal& goal, Findings& findings) const;

    Rows<FestivalFineryStage, &FestivalStage::sub_id, &FestivalStage::id> finery_;
    Rows<FestivalChallengeStage, &FestivalStage::sub_id, &FestivalStage::id> challenge_;
    RowGroups<FestivalChallengeStage, &FestivalStage::sub_id, &FestivalStage::chapter> chapters_;
    RowGroups<FestivalGoal, &FestivalGoal::sub_id> fineryGoals_;
    RowGroups<FestivalClearReward, &FestivalGoal::sub_id> clearRewards_;
    Rows<FestivalRankReward, &FestivalRankReward::sub_id, &FestivalRankReward::rank> ranks_;
};

}  // namespace palace
