// What a dialogue script has put before the player so far, and the rules of who may do what there.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "modules/story/ScriptCue.h"

namespace palace {

class StoryStage {
public:
    /// Changes the stage as the cue says. Throws a `ContentError` if the stage does not allow it: a figure enters only
    /// while it is off the stage and into a free place, and does everything else only while it is on it.
    void apply(const Cue& cue);

    std::optional<int> background() const { return background_; }
    std::optional<int> picture() const { return picture_; }
    const std::optional<StageFigure>& figureAt(StagePlace place) const { return places_[std::size_t(place)]; }
    const StageFigure* figureOf(FigureSlot slot) const;
    /// None during narration, and once the speaker has stopped or left.
    const StageFigure* speaker() const { return speaker_ ? figureOf(*speaker_) : nullptr; }
    /// The text in the talk box.
    const std::string& text() const { return text_; }

private:
    const StageFigure& standing(FigureSlot slot) const;
    void enter(const StageFigure& figure);
    void leave(const cue::Leave& exit);
    void hush(FigureSlot slot);

    std::optional<int> background_;
    std::optional<int> picture_;
    std::array<std::optional<StageFigure>, 2> places_;
    std::optional<FigureSlot> speaker_;
    std::string text_;
};

}  // namespace palace
