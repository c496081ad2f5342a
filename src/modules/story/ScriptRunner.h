// Plays a talk. The host steps the runner with time, taps and picks, and the runner tells the host what to show.
// A step that comes at the wrong moment changes nothing.
#pragma once

#include <optional>
#include <vector>

#include "modules/story/ScriptHost.h"
#include "modules/story/StoryScript.h"
#include "modules/story/StoryStage.h"
#include "modules/story/TalkData.h"

namespace palace {

class ScriptRunner {
public:
    using Duration = ScriptHost::Duration;

    enum class State { Idle, Running, AwaitingTap, AwaitingPick, Ended };

    static constexpr Duration moveTime{0.35};
    static constexpr Duration pictureFadeTime{0.5};
    static constexpr Duration blackFadeTime{0.6};

    explicit ScriptRunner(ScriptHost& host) : host_(host) {}

    /// Parses a talk and starts it, in place of any that is playing. A talk that is missing or broken ends at once,
    /// with an error.
    void play(const TalkData& talks, TalkTable table, TalkId id);
    void play(StoryScript script);

    void advance(Duration elapsed);
    void tap();
    /// Takes an option's number, counted from 1.
    void pick(int option);
    /// Ends the talk at once, unless a choice lies ahead: then it hurries there and leaves the pick to the player.
    void skip();

    State state() const { return state_; }
    const StoryStage& stage() const { return stage_; }

private:
    class Performer;

    void reset();
    void run();
    void end(std::optional<std::string> error = {});

    ScriptHost& host_;
    std::optional<StoryScript> script_;
    State state_ = State::Idle;
    std::size_t next_ = 0;  // the statement to start next
    Duration busyFor_{};    // until the moves and fades that have started are over
    bool hurrying_ = false;
    StoryStage stage_;
    std::vector<int> picks_;
};

}  // namespace palace
