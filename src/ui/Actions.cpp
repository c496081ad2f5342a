/*
 * Plays the running actions frame by frame. A null owner marks an action as over, and both
 * stopping and finishing do no more than set it. The list is purged after the pass, so callbacks
 * may change it while it is walked.
 */
#include "ui/Actions.h"

#include <algorithm>
#include <cmath>

namespace palace {
namespace {

void advanceOne(TimedAction& action, float seconds) {
    action.elapsed += seconds;
    const bool roundOver = action.elapsed >= action.seconds;
    // The overshoot carries over: 1.25 s into a 1 s loop, the step gets 0.25. `done` runs once,
    // however many rounds the frame spans.
    if (roundOver && action.repeats)
        action.elapsed = action.seconds > 0 ? std::fmod(action.elapsed, action.seconds) : 0;
    if (action.step) action.step(action.elapsed < action.seconds ? action.elapsed / action.seconds : 1);
    // The step may have stopped its own action, which then must not call `done`.
    if (!roundOver || !action.owner) return;
    if (!action.repeats) action.owner = nullptr;
    if (action.done) action.done();
}

}  // namespace

void Actions::stop(const Widget& owner) {
    for (TimedAction& action : running_)
        if (action.owner == &owner) action.owner = nullptr;
}

void Actions::advance(float seconds) {
    auto action = running_.begin();
    // The count is taken beforehand, so actions that callbacks append wait for the next frame.
    for (std::size_t left = running_.size(); left > 0; --left, ++action)
        if (action->owner) advanceOne(*action, seconds);
    running_.remove_if([](const TimedAction& over) { return !over.owner; });
}

bool Actions::inMotion() const {
    return std::ranges::any_of(
        running_, [](const TimedAction& action) { return action.owner && action.step && !action.repeats; });
}

}  // namespace palace
