/*
 * Runs the stages and goals of festival activities, where finery stages and challenge stages come
 * from separate tables but are handled alike as FestivalStage. Entering and clearing both go
 * through stage, which searches the two in turn, and goals likewise joins two tables into one
 * list. Attempts, cleared stages and claims are handed in by the caller. The checks test the
 * numbering that ties stages, chapters, subjects and monsters together.
 */
#include "modules/festival_dungeon/FestivalDungeonData.h"

#include <algorithm>

#include "common/Claim.h"
#include "common/table/Findings.h"

namespace palace {

FestivalDungeonData::FestivalDungeonData(TableStore& tables)
    : finery_(tables),
      challenge_(tables),
      chapters_(tables),
      fineryGoals_(tables),
      clearRewards_(tables),
      ranks_(tables) {}

const FestivalStage* FestivalDungeonData::stage(FestivalActivityId activity, StageId id) const {
    // Finery stages come first, so an id found in both tables of an activity would mean the finery
    // stage.
    if (const FestivalStage* found = fineryStage(activity, id)) return found;
    return challengeStage(activity, id);
}

Result<Exchange> FestivalDungeonData::enter(FestivalActivityId activity, StageId id, RoleLevel level, int attemptsUsed,
                                            const Bag& bag) const {
    const FestivalStage* entered = stage(activity, id);
    if (!entered) return Refusal::Unknown;
    // The order decides which refusal a player sees: level, then attempts, then the cost.
    if (level < entered->min_lev) return Refusal::LevelTooLow;
    // A max_num of 0 means no limit. With 3, a player who has used two attempts may enter, and one
    // who has used three may not.
    if (entered->max_num != 0 && attemptsUsed >= entered->max_num) return Refusal::UsedUp;
    return bag.pay(entered->cost);
}

Result<StagePay> FestivalDungeonData::clear(FestivalActivityId activity, StageId id) const {
    const FestivalStage* won = stage(activity, id);
    if (!won) return Refusal::Unknown;
    // The pay depends on the stage alone; level, attempts and cost belong to enter.
    return won->pay();
}

std::vector<const FestivalGoal*> FestivalDungeonData::goals(FestivalActivityId activity) const {
    std::vector<const FestivalGoal*> found;
    for (const FestivalGoal& goal : fineryGoals_.group(activity)) found.push_back(&goal);
    for (const FestivalGoal& goal : clearRewards_.group(activity)) found.push_back(&goal);
    return found;
}

Result<ItemCountList> FestivalDungeonData::claimGoal(FestivalActivityId activity, int id, const ClearedStages& cleared,
                                                     bool claimed) const {
    for (const FestivalGoal* goal : goals(activity))
        if (goal->id == id) return claimOnce(goal->reward, goal->condition.holds(cleared), claimed);
    return Refusal::Unknown;
}

void FestivalDungeonData::check(Findings& findings) const {
    for (const FestivalFineryStage& stage : finery_) {
        findings.expectEqual(stage.type, FestivalFineryStage::stageType);
        // Stage 10003 is stepped from 60000 to subject 70003.
        findings.expectEqual(stage.fashion_subject, stepped(SubjectId{60000}, raw(stage.id)),
                             "stage 10000 + n has subject 70000 + n");
    }
    for (const FestivalChallengeStage& stage : challenge_) checkChallenge(stage, findings);

    for (const FestivalGoal& goal : fineryGoals_) checkGoal(goal, findings);
    for (const FestivalClearReward& reward : clearRewards_) {
        checkGoal(reward, findings);
        // Only challenge stages are looked up, so a number that names none leaves the chapter
        // uncompared.
        if (const FestivalStage* cleared = challengeStage(reward.sub_id, StageId{reward.condition.number}))
            findings.expectEqual(reward.chapter_id, cleared->chapter, "the chapter of the stage to be cleared");
    }
    for (const FestivalRankReward& place : ranks_)
        findings.expectCounting(ranks_.group(place.sub_id), &FestivalRankReward::rank, 1);
}

void FestivalDungeonData::checkChallenge(const FestivalChallengeStage& stage, Findings& findings) const {
    findings.expectEqual(stage.type, FestivalChallengeStage::stageType);
    // Whole-number division drops n: stage 20005 gives 20, less 19 is chapter 1.
    findings.expectEqual(stage.chapter, raw(stage.id) / 1000 - 19, "a stage's id is 19000 + 1000 × chapter + n");
    findings.expect(!stage.wave_one.empty(), stage.wave_one, "a battle needs a monster");
    // Monsters are numbered by the hundred in the same way: 92004 gives 920, less 919 is chapter
    // 1.
    for (const PlacedMonster& placed : stage.wave_one)
        findings.expect(raw(placed.monster) / 100 - 919 == stage.chapter, stage.wave_one, "monster ", placed.monster,
                        " belongs to another chapter's hundred");

    // The chapter's first stage sets the title and hint that the others must share. Taking [0]
    // relies on the chapter not being empty.
    const FestivalChallengeStage& first = challengeChapter(stage.sub_id, stage.chapter)[0];
    findings.expectEqual(stage.chapter_name, first.chapter_name, "a chapter has one title");
    findings.expect(stage.rule == first.rule, stage.rule, "a chapter has one hint");
}

void FestivalDungeonData::checkGoal(const FestivalGoal& goal, Findings& findings) const {
    const int number = goal.condition.number;
    // The kind decides what the number means: the id of a stage to pass, from either table, or
    // else a count of stars.
    if (goal.condition.kind == GoalCondition::Kind::Pass) {
        findings.expect(stage(goal.sub_id, StageId{number}), goal.condition, "the activity has no stage ", number);
    } else {
        const auto stages = std::ssize(finery_.group(goal.sub_id)) + std::ssize(challenge_.group(goal.sub_id));
        // With 10 finery and 20 challenge stages, a goal may ask for at most 30 times mostStars.
        const auto mostStars = stages * StarValueList::mostStars;
        findings.expect(number <= mostStars, goal.condition, "the activity has only ", mostStars, " stars");
    }
    // The list holds the goal itself, so a count of 1 is right and 2 means a clash, even with a
    // goal from the other table.
    findings.expect(std::ranges::count(goals(goal.sub_id), goal.id, &FestivalGoal::id) == 1, goal.id,
                    "another goal of the activity has this id");
}

}  // namespace palace
