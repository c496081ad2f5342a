// What the script runner asks of whoever shows a talk: the story scene in the game, a notebook in a test.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "modules/story/ScriptCue.h"

namespace palace {

/// How a talk ended.
struct TalkEnd {
    std::vector<int> picks;            // the option numbers, in the order picked
    std::optional<std::string> error;  // why the talk could not be played, with its table, id and line
};

/// The runner keeps the time: a host has `duration` for a move or a fade and need not say when it is over. While the
/// player skips to a choice every duration is zero.
///
/// Only `talkEnded` may call back into the runner, or destroy it.
class ScriptHost {
public:
    using Duration = std::chrono::duration<double>;

    virtual ~ScriptHost() = default;

    /// A talk begins: no background, picture, figure, line, choice or black screen is left of the one before.
    virtual void clearStage() = 0;

    virtual void showBackground(int number) = 0;
    virtual void openFromBlack(Duration duration) = 0;
    virtual void closeToBlack(Duration duration) = 0;
    virtual void playSound(cue::Sound sound) = 0;
    virtual void showPicture(int number, Duration duration) = 0;
    virtual void hidePicture(Duration duration) = 0;

    virtual void moveIn(const StageFigure& figure, Duration duration) = 0;
    virtual void moveOut(const StageFigure& figure, Duration duration) = 0;

    /// Shows a line until the player taps. Narration has no speaker. Whoever spoke before is silent now.
    virtual void showLine(const StageFigure* speaker, std::string_view text) = 0;
    virtual void stopSpeaking(const StageFigure& figure) = 0;

    /// Offers every option until the player picks one.
    virtual void showChoice(const ChoiceOptions& options) = 0;
    virtual void hideChoice() = 0;

    /// Comes once for each talk that is not replaced by another, also for one that could not be played at all.
    virtual void talkEnded(TalkEnd end) = 0;
};

}  // namespace palace
