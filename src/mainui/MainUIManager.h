// What the main screen and the windows over it share while a role plays: its progress as the server keeps it, the
// feature unlocks, the tutorial guide, and the story. It asks the server to keep what changes, and tells the main
// screen when something has changed.
#pragma once

#include <functional>
#include <map>
#include <memory>

#include "mainui/MainEntry.h"
#include "modules/activate/ActivateManager.h"
#include "modules/activity/ActivityData.h"
#include "modules/figure/FigureData.h"
#include "modules/guide/GuideManager.h"
#include "modules/hero/HeroData.h"
#include "modules/story/StoryData.h"
#include "modules/story/TalkData.h"
#include "modules/story/view/StoryContext.h"
#include "modules/task/TaskAchievementData.h"

namespace palace {

class GuideView;

class MainUIManager final : public GuideHost {
public:
    MainUIManager(Screens& screens, GameSession& session);
    ~MainUIManager() override;

    /// Lets the guide start; the main screen calls it once it stands.
    void start();

    const Role& role() const { return session_.role; }
    Sex sex() const { return role().sex == 1 ? Sex::Male : Sex::Female; }
    PlayerStanding standing() const;
    GameSession& session() const { return session_; }

    const ActivateData& activateData() const { return activate_; }
    const ActivateManager& unlocks() const { return unlocks_; }
    const StoryData& story() const { return story_; }
    const FigureData& figures() const { return figures_; }
    const ActivityData& activity() const { return activity_; }
    const TaskAchievementData& achievements() const { return achievements_; }
    const GuideManager& guide() const { return guide_; }

    /// What the role wears: the starting finery of its career and sex.
    Outfit worn() const;

    /// The EXP that the role needs for its next level; none at the highest.
    std::optional<std::int64_t> expToLevelUp() const;

    /// What the story scene needs to show this role's talks.
    StoryContext storyContext() const;

    /// The section that the story card plays next; null once the player has read them all.
    const StorySection* nextSection() const;

    /// Whether the player has finished the section.
    bool hasRead(StorySectionId section) const;

    /// The story card: walks the chain from the next section, and has each section finished once it has been played
    /// to its end. While the walk lasts, no guide step starts and no unlock is announced.
    void playNextSection();

    /// Plays a talk outside the chain. `onEnd` comes once the talk has ended, also for one that could not be played.
    void playTalk(TalkId talk, std::function<void()> onEnd = {});

    /// Let time pass for the guide; called in every frame.
    void advance(float seconds);

    /// Called whenever the role, an unlock or the guide has changed what the main screen shows.
    std::function<void()> onChanged;
    /// Called for each feature that has come to be open, to announce it.
    std::function<void(const ActivateBase& unlock)> onUnlocked;
    /// The guide brings the palace scene to a position: 0 is its left end, 100 its right.
    std::function<void(int position)> onScenePosition;

    // GuideHost
    void stepStarted(const GuideStep& step) override;
    void actionStarted(const GuideCue& cue) override;
    void stepEnded() override;
    void rewardEarned(GuideGroupId group) override;
    void progressChanged(const GuideProgress& progress) override;

private:
    GuideView* guideView() const;
    void bringMainScene(const GuidePlacement& placement);
    void changed(const Role& role);
    void retest();
    void finishSection(StorySectionId section, std::function<void(bool kept)> kept);
    void refuse(const ServerFailure& failure);

    template <class Function>
    auto whileAlive(Function function) {
        return [alive = std::weak_ptr<bool>(alive_), function = std::move(function)](auto&&... arguments) {
            if (alive.lock()) function(std::forward<decltype(arguments)>(arguments)...);
        };
    }

    Screens& screens_;
    GameSession& session_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

    ActivateData activate_;
    GuideData guideData_;
    StoryData story_;
    TalkData talks_;
    NpcData npcs_;
    FigureData figures_;
    ActivityData activity_;
    TaskAchievementData achievements_;
    HeroData heroes_;

    std::map<StorySectionId, std::size_t> chainPlace_;  // each section's place along the chain, from 0
    ActivateManager unlocks_;
    GuideManager guide_;
    double guideTime_ = 0;  // seconds not yet handed to the guide
    NoGuideBattles noBattles_;
    GuideBattles& battles_;
    bool walking_ = false;  // the story scene walks the chain from the card
    Subscription events_;
};

}  // namespace palace
