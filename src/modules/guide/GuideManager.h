// The tutorial guide's step machine. It knows nothing of widgets: its host steps it with the player's standing, time,
// events and taps, and it tells the host what to show and to do.
#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include "modules/guide/GuideData.h"

namespace palace {

/// A host may call back into the guide from any of these, as a window does that raises its event while it opens. The
/// call takes effect once the host's function has returned.
class GuideHost {
public:
    virtual ~GuideHost() = default;

    /// The step's hole or lock applies from now on.
    virtual void stepStarted(const GuideStep& step) = 0;

    /// An action's delay has run. The host shows it, or passes it to the game.
    virtual void actionStarted(const GuideCue& cue) = 0;

    /// The step's lock and all that it shows go away.
    virtual void stepEnded() = 0;

    /// A group that gives a reward was played to its end.
    virtual void rewardEarned(GuideGroupId group) = 0;

    /// The time to keep the progress, and to test the unlocks again.
    virtual void progressChanged(const GuideProgress& progress) = 0;
};

class GuideManager {
public:
    /// Nothing runs before the first `update`. A step that was running when the progress was kept then starts again.
    GuideManager(const GuideData& data, GuideHost& host, GuideProgress progress = {});

    /// Call it at start-up and whenever the standing changes. A step whose turn has come waits for its conditions, and
    /// for the running step, for as long as that takes.
    void update(PlayerStanding player);

    /// Lets time pass, for the delays of the running step's actions.
    void advance(std::chrono::milliseconds elapsed);

    /// Ends the running step if it waits for this event. Any other event is forgotten.
    void raise(GuideEvent event);

    /// The player has tapped in the running step's hole or, if it has none, anywhere.
    void tap();

    /// Finishes the running step's group, with all of its steps and without its reward.
    void skip();

    /// While held, no step starts; the running step goes on, and may end. Once released, the next may start.
    void hold(bool held);

    /// Null while no step runs.
    const GuideStep* runningStep() const { return run_ ? run_->step : nullptr; }
    const GuideProgress& progress() const { return progress_; }

    /// The guide battle that takes the place of the fight on a stage while its group runs.
    std::optional<int> battleOn(int mode, StageId stage) const;

private:
    enum class Outcome { Running, Ended, Skipped };

    struct Run {
        const GuideStep* step;
        std::vector<GuideCue> waiting;  // the actions that have not started, soonest first
        bool awaitsTap;
        std::chrono::milliseconds elapsed{};
        Outcome outcome = Outcome::Running;
    };

    /// Moves on until the guide has to wait for something from outside.
    void settle();
    bool moveOn();

    const GuideStep* nextStep() const;
    void start(const GuideStep& step);
    void end();

    const GuideData& data_;
    GuideHost& host_;
    GuideProgress progress_;
    PlayerStanding player_;
    std::optional<Run> run_;
    GuideGroupId latestGroup_{};
    bool unreported_ = false;
    bool settling_ = false;
    bool held_ = false;
};

}  // namespace palace
