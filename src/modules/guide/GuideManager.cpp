/*
 * Runs one tutorial step at a time as a state machine driven from outside. An input, such as new
 * standing, elapsed time, an event or a tap, only changes a few fields and then calls settle(),
 * which repeats moveOn() until no transition applies. The running step lives in run_, while
 * progress_ holds what outlasts it and is handed to the host for keeping. Host callbacks may call
 * back into these methods; the loop already in progress then picks up what they changed.
 */
#include "modules/guide/GuideManager.h"

#include <algorithm>
#include <utility>

namespace palace {

GuideManager::GuideManager(const GuideData& data, GuideHost& host, GuideProgress progress)
    : data_(data), host_(host), progress_(std::move(progress)) {
    // The tables may have changed since the progress was kept.
    const GuideStep* interrupted = progress_.runningStep ? data_.step(*progress_.runningStep) : nullptr;
    if (!interrupted || !data_.isAhead(*interrupted, progress_)) progress_.runningStep.reset();
}

void GuideManager::update(PlayerStanding player) {
    player_ = std::move(player);
    settle();
}

void GuideManager::advance(std::chrono::milliseconds elapsed) {
    if (!run_ || run_->waiting.empty()) return;
    run_->elapsed += elapsed;
    settle();
}

void GuideManager::raise(GuideEvent event) {
    if (!run_ || run_->outcome != Outcome::Running || event != run_->step->cond_end) return;
    run_->outcome = Outcome::Ended;
    settle();
}

void GuideManager::tap() {
    if (!run_) return;
    // A tap in a hole has done what the step asks. Any other must not dismiss a hint that the player has yet to see.
    const bool hintAhead = std::ranges::any_of(run_->waiting, &GuideAction::isHint, &GuideCue::action);
    if (hintAhead && !run_->step->lock_target) return;
    run_->awaitsTap = false;
    settle();
}

void GuideManager::skip() {
    if (!run_) return;
    run_->outcome = Outcome::Skipped;
    settle();
}

void GuideManager::hold(bool held) {
    held_ = held;
    settle();
}

std::optional<int> GuideManager::battleOn(int mode, StageId stage) const {
    const GuideDungeonBattle* bound = data_.battleOn(mode, stage);
    return bound && run_ && bound->group == run_->step->group ? std::optional(bound->battleId) : std::nullopt;
}

void GuideManager::settle() {
    if (std::exchange(settling_, true)) return;
    struct Settled {
        bool& settling;
        ~Settled() { settling = false; }
    } onReturn{settling_};
    while (moveOn()) continue;
}

bool GuideManager::moveOn() {
    if (const GuideStep* next = run_ || held_ ? nullptr : nextStep()) {
        start(*next);
    } else if (run_ && run_->outcome != Outcome::Running) {
        // Tested before the cues, so a step that has ended or been skipped starts none of those
        // still waiting.
        end();
    } else if (run_ && !run_->waiting.empty() && run_->waiting.front().delay <= run_->elapsed) {
        // The cue is copied and taken off the list before the host hears of it. Only one goes out
        // per round, so an event raised by the host ends the step before the next cue.
        const GuideCue due = run_->waiting.front();
        run_->waiting.erase(run_->waiting.begin());
        host_.actionStarted(due);
    } else if (run_ && run_->waiting.empty() && !run_->awaitsTap && run_->step->cond_end == guide_event::normal) {
        run_->outcome = Outcome::Ended;
    } else if (std::exchange(unreported_, false)) {
        // Comes last, so the end of one step and the start of a next that follows at once are
        // reported together.
        host_.progressChanged(progress_);
    } else {
        return false;
    }
    return true;
}

const GuideStep* GuideManager::nextStep() const {
    // Set without a run only after a restart from kept progress. The constructor has cleared an id
    // that no longer names a step, so the row exists. The step starts again without a new test of
    // its conditions.
    if (progress_.runningStep) return data_.step(*progress_.runningStep);

    // A group that is under way goes on before another may cut in.
    for (const GuideStep& step : data_.steps(latestGroup_))
        if (data_.mayStart(step, player_, progress_)) return &step;
    for (const GuideStep& step : data_.allSteps())
        if (data_.mayStart(step, player_, progress_)) return &step;
    return nullptr;
}

void GuideManager::start(const GuideStep& step) {
    run_ = Run{&step, step.cues(), step.endsOnTap()};
    latestGroup_ = step.group;
    progress_.runningStep = step.id;
    unreported_ = true;
    host_.stepStarted(step);
}

void GuideManager::end() {
    // The reference points at the table row, not into run_, so it outlasts the reset below.
    const GuideStep& step = *run_->step;
    const bool skipped = run_->outcome == Outcome::Skipped;
    const auto group = data_.steps(step.group);
    const bool finished = skipped || group.last() == &step;

    run_.reset();
    progress_.runningStep.reset();
    for (const GuideStep& member : group)
        if (skipped || &member == &step) progress_.endedSteps.insert(member.id);
    if (finished) progress_.finishedGroups.insert(step.group);
    unreported_ = true;

    host_.stepEnded();
    if (finished && !skipped && data_.givesReward(step.group)) host_.rewardEarned(step.group);
}

}  // namespace palace
