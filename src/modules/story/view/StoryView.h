// The story scene: plays one talk, or sections of the story's chain, with the script runner. It shows what the runner
// asks for and steps it with time, taps and picks; it holds no rule of the scripts itself.
#pragma once

#include <functional>

#include "component/Window.h"
#include "modules/story/ScriptRunner.h"
#include "modules/story/view/StoryContext.h"

namespace palace {

class Button;
class FigureNode;
class Label;

class StoryView final : public Window, private ScriptHost {
public:
    static constexpr ViewName viewName = "StoryView";

    /// Where figures stand and how fast lines are written out.
    static constexpr float firstPlaceX = 340;
    static constexpr float secondPlaceX = 994;
    static constexpr float offStageDistance = 700;
    static constexpr float lettersPerSecond = 45;
    static constexpr Color silentTint{150, 150, 160};

    /// How a talk outside the chain came to its end.
    struct TalkOutcome {
        bool played = false;     ///< False for a talk that could not be played, or a scene closed before its end.
        std::vector<int> picks;  ///< The option numbers, in the order picked, for a caller that judges an answer path.
    };

    /// A talk outside the chain: a task's, or a guide step's. `onEnd` comes once.
    struct TalkPlay {
        TalkId talk;
        std::function<void(const TalkOutcome& outcome)> onEnd;
        TalkTable table = TalkTable::Story;
    };

    /// Sections of the chain. From the plot review the next-section buttons go only to sections that `mayPlay`.
    /// From the task card the walk plays on the main road: `keep` is told of each section played or skipped to its
    /// end and answers once whether it was kept, and the end panel goes on only past a section that was.
    struct SectionPlay {
        using Kept = std::function<void(bool kept)>;

        StorySectionId first;
        std::function<bool(StorySectionId)> mayPlay;
        std::function<void(StorySectionId section, Kept answer)> keep = {};
        std::function<void()> onClosed = {};
    };

    StoryView(Screens& screens, StoryContext context, TalkPlay play);
    StoryView(Screens& screens, StoryContext context, SectionPlay play);

    const ScriptRunner& runner() const { return runner_; }

    /// The section being played; null in talk play.
    const StorySection* section() const { return section_; }

private:
    StoryView(Screens& screens, StoryContext context);

    void playSection(const StorySection& section);
    const StorySection* followingSection() const;
    void goOn();
    void sectionEnded();
    void showEndButtons();
    bool walksTheRoad() const { return sectionPlay_ && sectionPlay_->keep; }
    void step();
    void tapScene();

    // ScriptHost
    void clearStage() override;
    void showBackground(int number) override;
    void openFromBlack(Duration duration) override;
    void closeToBlack(Duration duration) override;
    void playSound(cue::Sound sound) override;
    void showPicture(int number, Duration duration) override;
    void hidePicture(Duration duration) override;
    void moveIn(const StageFigure& figure, Duration duration) override;
    void moveOut(const StageFigure& figure, Duration duration) override;
    void showLine(const StageFigure* speaker, std::string_view text) override;
    void stopSpeaking(const StageFigure& figure) override;
    void showChoice(const ChoiceOptions& options) override;
    void hideChoice() override;
    void talkEnded(TalkEnd end) override;

    void onTapBeside() override { tapScene(); }
    void onClosed() override;

    Widget& figureAt(StagePlace place);
    float placeX(StagePlace place) const;
    std::string speakerName(const StageFigure& figure) const;
    Widget& blackCover();
    void dimAllBut(const Widget* speaker);

    StoryContext context_;
    ScriptRunner runner_{*this};
    std::optional<TalkPlay> talkPlay_;
    std::optional<SectionPlay> sectionPlay_;
    const StorySection* section_ = nullptr;
    bool ended_ = false;
    /// On the main road: whether the section that has ended is kept, and whether the player has asked to go on.
    enum class Keeping { Asked, Kept, Refused } keeping_ = Keeping::Asked;
    bool goOnOnceKept_ = false;

    Widget* figures_[2] = {};  // in the two places
    Widget* picture_ = nullptr;
    Widget* black_ = nullptr;
    Label* line_ = nullptr;
    std::vector<Button*> choices_;
    std::vector<Vec2> choicePlaces_;  // of the layout's own choices
    std::vector<Button*> addedChoices_;
    double lastTime_ = 0;
    bool writing_ = false;  // the line is being written out
};

}  // namespace palace
