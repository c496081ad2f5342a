// The tutorial guide's tables, and the rule that tells whether a step may start.
#pragma once

#include <set>
#include <vector>

#include "modules/activate/ActivateData.h"
#include "modules/dungeon/DungeonData.h"
#include "modules/guide/GuideStep.h"

namespace palace {

/// "task_accept_1", "task_commit_3": how far a task must have come. The digit changes nothing.
struct TaskMilestone {
    bool committed = false;  // handed in, and not only accepted

    static TaskMilestone parse(std::string_view text);

    bool reached(TaskId task, const PlayerStanding& player) const {
        return task <= player.committedTask || (!committed && task <= player.acceptedTask);
    }
};

struct GuideTaskCondition {
    static constexpr std::string_view table = "guide_guide_cond";

    TaskConditionId cond_id;
    TaskMilestone cond_name;
    int judge_type;  // for the game on top

    static constexpr auto defines = &GuideTaskCondition::cond_id;
    PALACE_COLUMNS(cond_id, cond_name, judge_type)
};

/// A row of `guide_close` or of `guide_guide_reward`.
struct ListedGuideGroup {
    GuideGroupId group;

    PALACE_COLUMNS(group)
};

/// While its group runs, the fight on a stage is a guide battle.
struct GuideDungeonBattle {
    static constexpr std::string_view table = "guide_dungeon_battle";
    static constexpr int commonAdventure = 1;

    GuideGroupId group;
    int dType;  // the mode within which `dungeonId` names a stage
    StageId dungeonId;
    int battleId;

    PALACE_COLUMNS(group, dType, dungeonId, battleId)
};

class GuideData {
public:
    explicit GuideData(TableStore& tables);

    const GuideStep* step(GuideStepId id) const { return steps_.find(id); }
    RowGroup<GuideStep> steps(GuideGroupId group) const { return groups_.group(group); }
    std::span<const GuideStep> allSteps() const { return steps_.all(); }

    bool isSwitchedOff(GuideGroupId group) const { return switchedOff_.contains(group); }
    bool givesReward(GuideGroupId group) const { return rewarded_.contains(group); }
    const GuideTaskCondition* taskCondition(TaskConditionId id) const { return taskConditions_.find(id); }

    const GuideDungeonBattle* battleOf(GuideGroupId group) const { return battles_.find(group); }
    const GuideDungeonBattle* battleOn(int mode, StageId stage) const { return battlesByStage_.find(mode, stage); }

    /// Whether the step has yet to be played: it has not ended, and its group is neither finished nor switched off.
    bool isAhead(const GuideStep& step, const GuideProgress& progress) const;

    /// Whether the step lies ahead, its turn has come, and all of its conditions hold.
    bool mayStart(const GuideStep& step, const PlayerStanding& player, const GuideProgress& progress) const;

    void check(Findings& findings) const;

private:
    /// The step written before this one in its group; null for the first.
    const GuideStep* stepBefore(const GuideStep& step) const;

    void checkStep(const GuideStep& step, Findings& findings) const;
    void checkCondition(const ConditionKey& condition, GuideGroupId asker, Findings& findings) const;

    /// Follows the step's wait back through the steps before it and the steps and groups that its conditions name,
    /// as the guide is played without skipping, and reports a wait that is never over.
    void checkChain(const GuideStep& step, Findings& findings) const;

    /// Every step that must have ended before this one may start, however far back.
    std::set<GuideStepId> awaitedBy(const GuideStep& step) const;
    std::vector<const GuideStep*> directlyAwaited(const GuideStep& step) const;

    Rows<GuideStep, &GuideStep::id> steps_;
    RowGroups<GuideStep, &GuideStep::group> groups_;
    Rows<GuideTaskCondition, &GuideTaskCondition::cond_id> taskConditions_;
    Rows<ListedGuideGroup, &ListedGuideGroup::group> switchedOff_;
    Rows<ListedGuideGroup, &ListedGuideGroup::group> rewarded_;
    Rows<GuideDungeonBattle, &GuideDungeonBattle::group> battles_;
    Rows<GuideDungeonBattle, &GuideDungeonBattle::dType, &GuideDungeonBattle::dungeonId> battlesByStage_;
    Rows<ActivateBase> unlocks_;
    Rows<DungeonNormal, &DungeonNormal::id> commonStages_;
};

}  // namespace palace
