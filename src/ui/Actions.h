// Everything that happens to widgets over time: moves, fades, loops and timers. Time passes only through `advance`.
#pragma once

#include <functional>
#include <list>

namespace palace {

class Widget;

using Callback = std::function<void()>;

/// Starts and ends gently; takes and gives progress from 0 to 1.
constexpr float easeInOut(float progress) {
    return progress * progress * (3 - 2 * progress);
}

struct TimedAction {
    const Widget* owner = nullptr;  ///< Null once the action is over or stopped.
    float seconds = 0;
    bool repeats = false;
    std::function<void(float)> step;  ///< Takes the progress, 0 to 1, in every frame.
    Callback done;                    ///< Called at the end of each round.
    float elapsed = 0;
};

class Actions {
public:
    /// The action takes its first step in the next frame.
    void start(TimedAction action) { running_.push_back(std::move(action)); }

    /// Stops every action of `owner` where it stands; their `done` is not called.
    void stop(const Widget& owner);

    /// A callback may start and stop actions, its own too.
    void advance(float seconds);

    /// Whether a change is under way that will come to an end. Loops and timers do not count.
    bool inMotion() const;

private:
    std::list<TimedAction> running_;
};

}  // namespace palace
