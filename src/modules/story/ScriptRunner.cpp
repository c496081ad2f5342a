/*
 * Plays a parsed talk until it has to wait for time, a tap or a pick. `advance`, `tap`, `pick` and
 * `skip` adjust the state and then enter `run`, which passes each cue to the host through
 * `Performer` and only then applies it to the stage. `next_` already points past the statement
 * last started, and `pick` relies on that.
 */
#include "modules/story/ScriptRunner.h"

#include <algorithm>
#include <utility>

namespace palace {

/// Hands one cue to the host. It runs before the stage takes the cue, so that a leaving figure is still to be found.
class ScriptRunner::Performer {
public:
    explicit Performer(ScriptRunner& runner) : runner_(runner), host_(runner.host_) {}

    void operator()(const cue::Background& background) { host_.showBackground(background.number); }
    void operator()(const cue::OpenFromBlack&) { host_.openFromBlack(take(blackFadeTime)); }
    void operator()(const cue::CloseToBlack&) { host_.closeToBlack(take(blackFadeTime)); }
    void operator()(const cue::ShowPicture& picture) { host_.showPicture(picture.number, take(pictureFadeTime)); }
    void operator()(const cue::HidePicture&) { host_.hidePicture(take(pictureFadeTime)); }
    void operator()(const cue::Enter& entry) { host_.moveIn(entry.figure, take(moveTime)); }
    void operator()(const cue::Leave& exit) { host_.moveOut(figureOf(exit.slot), take(moveTime)); }
    void operator()(const cue::Hush& silence) { host_.stopSpeaking(figureOf(silence.slot)); }
    void operator()(const cue::Narrate& narration) { say(nullptr, narration.text); }
    void operator()(const cue::Speak& speech) { say(&figureOf(speech.slot), speech.text); }
    void operator()(const cue::Label&) {}
    void operator()(const cue::End&) {}

    void operator()(const cue::Sound& sound) {
        if (!(runner_.hurrying_ && sound.isVoice())) host_.playSound(sound);
    }

    void operator()(const cue::Choose& choice) {
        runner_.state_ = State::AwaitingPick;
        runner_.hurrying_ = false;
        host_.showChoice(choice.options);
    }

private:
    // The pointer is not null here: parsing has rehearsed every branch, so a slot that speaks,
    // falls silent or leaves is on the stage.
    const StageFigure& figureOf(FigureSlot slot) const { return *runner_.stage_.figureOf(slot); }

    /// Holds the script for a move or a fade.
    Duration take(Duration duration) {
        if (runner_.hurrying_) return {};
        // Effects that run together overlap rather than add up: a move of 0.35 s beside a picture
        // fade of 0.5 s holds the script for 0.5 s.
        runner_.busyFor_ = std::max(runner_.busyFor_, duration);
        return duration;
    }

    void say(const StageFigure* speaker, std::string_view text) {
        if (!runner_.hurrying_) runner_.state_ = State::AwaitingTap;
        host_.showLine(speaker, text);
    }

    ScriptRunner& runner_;
    ScriptHost& host_;
};

void ScriptRunner::play(const TalkData& talks, TalkTable table, TalkId id) {
    std::optional<StoryScript> script;
    try {
        // Only the parsing is guarded. The stage is still cleared on failure, so nothing of the
        // previous talk remains when the host hears of the error.
        script = talks.script(table, id);
    } catch (const ContentError& error) {
        reset();
        return end(error.what());
    }
    play(std::move(*script));
}

void ScriptRunner::play(StoryScript script) {
    reset();
    script_ = std::move(script);
    run();
}

void ScriptRunner::advance(Duration elapsed) {
    // Time left over is dropped, not carried on: with 0.35 s to go, a step of 0.5 s leaves zero,
    // and the next move still gets its full length.
    busyFor_ = std::max(busyFor_ - elapsed, Duration{});
    run();
}

void ScriptRunner::tap() {
    if (state_ != State::AwaitingTap) return;
    state_ = State::Running;
    run();
}

void ScriptRunner::pick(int option) {
    if (state_ != State::AwaitingPick) return;
    const ChoiceOptions& options = script_->statements()[next_ - 1].as<cue::Choose>()->options;
    const auto picked = std::ranges::find(options, option, &ChoiceOption::number);
    if (picked == options.end()) return;

    picks_.push_back(option);
    next_ = script_->positionOf(*picked);
    state_ = State::Running;
    // The old choice goes before the script runs on, because `run` may show the next choice within
    // this same call.
    host_.hideChoice();
    run();
}

void ScriptRunner::skip() {
    if (state_ != State::Running && state_ != State::AwaitingTap) return;
    if (!script_->choiceAhead(next_)) return end();

    state_ = State::Running;
    busyFor_ = {};
    hurrying_ = true;
    run();
}

// `hurrying_` needs no reset: `skip` sets it only with a choice ahead, and the same call to `run`
// reaches that choice, which clears it.
void ScriptRunner::reset() {
    state_ = State::Running;
    next_ = 0;
    busyFor_ = {};
    stage_ = {};
    picks_.clear();
    host_.clearStage();
}

void ScriptRunner::run() {
    while (state_ == State::Running) {
        const Statement& statement = script_->statements()[next_];
        // Labels and ends have no command and so are never `together`: they wait until all effects
        // are over.
        if (busyFor_ > Duration{} && !statement.together()) return;
        if (statement.as<cue::End>()) return end();

        ++next_;
        std::visit(Performer(*this), statement.cue);
        stage_.apply(statement.cue);
    }
}

/// The host may destroy the runner when it hears of the end, so every caller returns right after this.
void ScriptRunner::end(std::optional<std::string> error) {
    // The state is settled before the host is told, since the host may start another talk from
    // within `talkEnded`.
    state_ = State::Ended;
    script_.reset();
    host_.talkEnded({std::exchange(picks_, {}), std::move(error)});
}

}  // namespace palace
