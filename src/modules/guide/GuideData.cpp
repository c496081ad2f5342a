/*
 * Decides which guide steps may start for a player and checks the guide tables for steps that
 * could never start or end. mayStart builds on isAhead and stepBefore, and reads the player's
 * progress without changing it. check visits each step, the guide battles and the unlocks; for
 * steps it also follows the chain of waits through awaitedBy and directlyAwaited to find those
 * that wait for themselves.
 */
#include "modules/guide/GuideData.h"

#include <algorithm>
#include <vector>

#include "common/table/Findings.h"

namespace palace {
namespace {

void checkHoles(const GuideStep& step, Findings& findings) {
    // A hole that is not set passes, since there is nothing to place on the canvas.
    for (const auto* hole : {&step.lock_target, &step.ipx_lock_target})
        findings.expect(!*hole || (*hole)->meetsCanvas(), *hole, "the hole lies off the canvas, where no tap reaches");
}

void checkCue(const GuideStep& step, const GuideCue& cue, Findings& findings) {
    // Only these two kinds are drawn at the cue's own point; a circling finger carries its point
    // in the action.
    if (!cue.action.as<GuideAction::Finger>() && !cue.action.as<GuideAction::Bright>()) return;
    // Point and hole are looked up per screen shape, so a step can pass on one shape and fail on
    // the other. A step without a hole accepts a point anywhere.
    for (ScreenShape shape : {ScreenShape::Plain, ScreenShape::Wide}) {
        const auto point = cue.point(shape);
        const auto hole = step.hole(shape);
        if (findings.expect(point.has_value(), step, "a finger or a highlight needs a point"))
            findings.expect(!hole || hole->contains(point->x, point->y), step, "the step points outside its hole");
    }
}

void checkEnd(const GuideStep& step, Findings& findings) {
    findings.expect(guide_event::isRaised(step.cond_end), step.cond_end,
                    "no screen raises this event, so nothing ends the step");
    if (!step.locksAll()) return;
    findings.expect(step.cond_end != guide_event::talkFinished, step.cond_end,
                    "a talk cannot be read while every tap is blocked");
    // With every tap blocked, only an event that arises without the player's touch can end the
    // step, such as the end of a battle.
    const bool awaitsTap =
        step.endsOnTap() || step.cond_end == guide_event::npcTouched || guide_event::isControl(step.cond_end);
    findings.expect(!awaitsTap, step.cond_end, "the step waits for a tap while every tap is blocked");
}

}  // namespace

TaskMilestone TaskMilestone::parse(std::string_view text) {
    const auto accepted = after("task_accept_", text);
    const auto committed = after("task_commit_", text);
    // The number is only tested for being one and is not kept: "task_commit_5" yields true and
    // "task_accept_5" yields false. A text with neither prefix ends in the same rejection.
    if (!toInteger(accepted.value_or(committed.value_or(""))))
        reject("expected \"task_accept_\" or \"task_commit_\" and a number, found \"", text, '"');
    return {committed.has_value()};
}

GuideData::GuideData(TableStore& tables)
    : steps_(tables),
      groups_(tables),
      taskConditions_(tables),
      switchedOff_(tables, "guide_close"),
      rewarded_(tables, "guide_guide_reward"),
      battles_(tables),
      battlesByStage_(tables),
      unlocks_(tables),
      commonStages_(tables) {}

bool GuideData::isAhead(const GuideStep& step, const GuideProgress& progress) const {
    return !progress.endedSteps.contains(step.id) && !progress.finishedGroups.contains(step.group) &&
           !isSwitchedOff(step.group);
}

bool GuideData::mayStart(const GuideStep& step, const PlayerStanding& player, const GuideProgress& progress) const {
    if (!isAhead(step, progress)) return false;
    if (step.step_type == GuideStepType::AfterPrevious) {
        const GuideStep* before = stepBefore(step);
        // The first step of a group has no predecessor, so with this type it can never start.
        if (!before || !progress.endedSteps.contains(before->id)) return false;
    }
    // A task condition whose id has no row counts as not met, so a gap in the table holds the step
    // back.
    const auto taskHolds = [&](TaskConditionId id) {
        const GuideTaskCondition* condition = taskCondition(id);
        return condition && condition->cond_name.reached(step.task_id, player);
    };
    // The three conditions and the task conditions must hold together; an empty list of task
    // conditions holds by itself.
    return step.cond1.holds(player, progress) && step.cond2.holds(player, progress) &&
           step.cond3.holds(player, progress) && std::ranges::all_of(step.conds, taskHolds);
}

// Walks the group in its row order and keeps the last step seen before this one; the first step
// gets null.
const GuideStep* GuideData::stepBefore(const GuideStep& step) const {
    const GuideStep* before = nullptr;
    for (const GuideStep& other : steps(step.group)) {
        if (other.id == step.id) break;
        before = &other;
    }
    return before;
}

void GuideData::check(Findings& findings) const {
    for (const GuideStep& step : steps_) checkStep(step, findings);
    // The stage is looked up only when the type is right, because the id is checked against the
    // Common Adventure's stages alone.
    for (const GuideDungeonBattle& battle : battles_)
        if (findings.expectEqual(battle.dType, GuideDungeonBattle::commonAdventure, "the Common Adventure"))
            findings.expect(commonStages_.contains(battle.dungeonId), battle.dungeonId, "there is no such stage");
    for (const ActivateBase& unlock : unlocks_) {
        checkCondition(unlock.cond1, GuideGroupId{}, findings);
        checkCondition(unlock.cond2, GuideGroupId{}, findings);
    }
}

void GuideData::checkStep(const GuideStep& step, Findings& findings) const {
    const GuideStep* before = stepBefore(step);
    // Group 3 starts at 10001 + 300 = 10301, and its next step must be 10302. The product is
    // formed in 64 bits.
    const auto first = static_cast<GuideStepId>(10001 + std::int64_t{100} * raw(step.group));
    findings.expectEqual(step.id, before ? stepped(before->id, 1) : first,
                         "a step's id is 10000 + 100 × group + its number");
    // Compares addresses: the group's previous step must be the row directly in front of this one
    // in the table.
    findings.expect(!before || before + 1 == &step, step.group, "the steps of a group stand together");

    bool triggered = false;
    for (const ConditionKey* condition : {&step.cond1, &step.cond2, &step.cond3}) {
        checkCondition(*condition, step.group, findings);
        triggered |= condition->kind == ConditionKey::Kind::Trigger;
    }
    findings.expect(step.step_type != GuideStepType::OnTrigger || triggered, step.step_type,
                    "a step of type 2 needs a \"trigger_\" condition");
    findings.expect(step.step_type != GuideStepType::AfterPrevious || before, step.step_type,
                    "the first step of a group has no step to follow");
    findings.expect(step.conds.empty() || step.task_id != TaskId{}, step.task_id, "task conditions need a task");

    checkHoles(step, findings);
    for (const GuideCue& cue : step.cues()) checkCue(step, cue, findings);
    checkEnd(step, findings);
    checkChain(step, findings);
}

void GuideData::checkChain(const GuideStep& step, Findings& findings) const {
    // What is missing or switched off is told where it is named; here, the waits that can never be over.
    const auto awaited = awaitedBy(step);
    if (!findings.expect(!awaited.contains(step.id), step, "the step waits for its own end, so nothing starts it"))
        return;
    // The last step is exempt here because the test above has already dealt with a step that
    // awaits itself.
    const GuideStep* last = steps(step.group).last();
    findings.expect(last == &step || !awaited.contains(last->id), step,
                    "the step waits for the end of its group, and a finished group plays no more");
}

// Follows the waits to any depth. The starting step is not put into the set at the outset, so
// finding it there means a circle: if A waits for B and B for A, the result for A holds both.
std::set<GuideStepId> GuideData::awaitedBy(const GuideStep& step) const {
    std::set<GuideStepId> awaited;
    std::vector<const GuideStep*> open{&step};
    while (!open.empty()) {
        const GuideStep& next = *open.back();
        open.pop_back();
        // A step is opened only when its id is new to the set, which is what ends the walk when
        // waits form a circle.
        for (const GuideStep* waited : directlyAwaited(next))
            if (awaited.insert(waited->id).second) open.push_back(waited);
    }
    return awaited;
}

std::vector<const GuideStep*> GuideData::directlyAwaited(const GuideStep& step) const {
    std::vector<const GuideStep*> awaited;
    if (step.step_type == GuideStepType::AfterPrevious) awaited.push_back(stepBefore(step));
    for (const ConditionKey* condition : {&step.cond1, &step.cond2, &step.cond3}) {
        if (condition->kind == ConditionKey::Kind::Trigger)
            awaited.push_back(this->step(GuideStepId{condition->number}));
        else if (condition->kind == ConditionKey::Kind::Guide)
            awaited.push_back(steps(GuideGroupId{condition->number}).last());
    }
    // Nulls come from a first step without a predecessor, an unknown step or a group without
    // steps. awaitedBy dereferences what it gets, so they must go.
    std::erase(awaited, nullptr);
    return awaited;
}

// A wait for a group is judged by its last step, a trigger by the step it names; other kinds refer
// to no step and return at once. The asker is the group that states the condition, and unlocks
// pass an empty id.
void GuideData::checkCondition(const ConditionKey& condition, GuideGroupId asker, Findings& findings) const {
    const GuideStep* awaited = nullptr;
    if (condition.kind == ConditionKey::Kind::Guide)
        awaited = steps(GuideGroupId{condition.number}).last();
    else if (condition.kind == ConditionKey::Kind::Trigger)
        awaited = step(GuideStepId{condition.number});
    else
        return;
    // Must precede the next test, which reads the awaited step's group.
    if (!findings.expect(awaited != nullptr, condition, "the guide has no group or step ", condition.number)) return;

    // A switched-off group may wait for its own steps: it never gets that far.
    findings.expect(!isSwitchedOff(awaited->group) || awaited->group == asker, condition, "group ", awaited->group,
                    " is switched off, so this never holds");
}

}  // namespace palace
