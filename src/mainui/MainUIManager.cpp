/*
 * Keeps the role, the unlocks, the guide and the story in step with the server's answers. A
 * finished section goes to the server, and the role that comes back replaces the shared one;
 * `retest` then updates the unlocks, tells the main screen and lets the guide look again. The
 * guide drives the other way through the GuideHost calls, which open windows, talks and battles
 * and send its progress to be recorded. Callbacks that use this object are wrapped in
 * `whileAlive`, so an answer that comes after it has gone is dropped.
 */
#include "mainui/MainUIManager.h"

#include <algorithm>

#include "modules/guide/view/GuideView.h"
#include "modules/story/view/StoryView.h"

namespace palace {
namespace {

constexpr Phrase notKept{"Your progress could not be kept: %s", "进度未能保存：%s"};
constexpr Phrase tryAgain{"Please try again later.", "请稍后再试。"};
constexpr Phrase secondRole{"Fellow Candidate", "同来应选的人"};
constexpr Phrase wholeStoryRead{"You have read the whole story.", "剧情已全部读完。"};

/// The canvas keeps the layouts' shape on every window, with bars beside a wider one, so every control stays where
/// its layout puts it, and the guide's plain values are the ones that find it. The `ipx_` values are for screens that
/// spread to a wide window's edges.
constexpr ScreenShape shownShape = ScreenShape::Plain;

// Reads the plain numbers of the server's record into typed ids; `recordOf` is its inverse, so a
// field added to one needs its partner in the other.
GuideProgress progressOf(const GuideRecord& record) {
    GuideProgress progress;
    for (int group : record.finishedGroups) progress.finishedGroups.insert(GuideGroupId{group});
    for (int step : record.endedSteps) progress.endedSteps.insert(GuideStepId{step});
    return progress;
}

GuideRecord recordOf(const GuideProgress& progress) {
    GuideRecord record;
    for (GuideGroupId group : progress.finishedGroups) record.finishedGroups.insert(raw(group));
    for (GuideStepId step : progress.endedSteps) record.endedSteps.insert(raw(step));
    return record;
}

}  // namespace

// Members are built in the order the header declares them: `alive_` and the tables before
// `unlocks_` and `guide_`, and `noBattles_` before the reference that may bind to it. `unlocks_`
// starts from an empty standing and is brought up to date in the body.
MainUIManager::MainUIManager(Screens& screens, GameSession& session)
    : screens_(screens),
      session_(session),
      activate_(session.tables),
      guideData_(session.tables),
      story_(session.tables),
      talks_(session.tables),
      npcs_(session.tables),
      figures_(session.tables),
      activity_(session.tables),
      achievements_(session.tables),
      heroes_(session.tables),
      unlocks_(activate_, PlayerStanding{}, progressOf(session.role.guide)),
      guide_(guideData_, *this, progressOf(session.role.guide)),
      noBattles_(screens),
      battles_(session.guideBattles ? *session.guideBattles : noBattles_) {
    // `hasRead` compares places, not ids, so it does not depend on ids rising along the chain.
    const auto chain = story_.chainFrom();
    for (std::size_t place = 0; place < chain.size(); ++place) chainPlace_.emplace(chain[place]->id, place);
    // What the role had opened before it came back is known, and not announced again.
    (void)unlocks_.update(standing(), guide_.progress());

    events_ = screens.listen(whileAlive([this](std::string_view event) { guide_.raise(event); }));
    // The first function hands over the server's answers, the second tells whether more are owed.
    // The second must return a value, which a `whileAlive` wrapper does not, so it checks `alive_`
    // itself and reports false once the manager has gone.
    screens.attach({whileAlive([this] { session_.server.deliverAnswers(); }),
                    [alive = std::weak_ptr<bool>(alive_), &server = session.server] {
                        return alive.lock() && server.owesAnswers();
                    }});
}

MainUIManager::~MainUIManager() = default;

// Derived anew from the role on each call, so it cannot lag behind an answer. The committed task
// is that of the last section read, and keeps its default if the tables have no such section.
PlayerStanding MainUIManager::standing() const {
    PlayerStanding player;
    player.level = role().level;
    if (const StorySection* read = story_.section(StorySectionId{role().lastSection}))
        player.committedTask = read->task_id;
    const StorySection* next = nextSection();
    // A next section without a task (id 0), or no next section, leaves the accepted task equal to
    // the committed one.
    player.acceptedTask = next && raw(next->task_id) != 0 ? next->task_id : player.committedTask;
    return player;
}

Outfit MainUIManager::worn() const {
    const StartingOutfit* outfit = heroes_.startingOutfit(Career{role().career}, sex());
    return outfit ? Outfit(outfit->worn) : Outfit{};
}

// A step of zero or less counts as no further level, so callers that get a value can divide by it.
std::optional<std::int64_t> MainUIManager::expToLevelUp() const {
    const auto step = heroes_.levelStep(HeroData::mainRoleOf(Career{role().career}), role().level);
    return step && *step > 0 ? step : std::nullopt;
}

StoryContext MainUIManager::storyContext() const {
    StoryContext context{talks_, npcs_, story_, figures_, sex(), role().name, worn()};
    // The second figure of the player's side, a newcomer of the same sex, wears the starting finery of another career.
    context.secondRoleName = secondRole.in(screens_.language());
    context.secondRoleSex = sex();
    // `% 3 + 1` turns the careers round: 1 takes the finery of 2, 2 that of 3, and 3 that of 1.
    const StartingOutfit* other = heroes_.startingOutfit(Career{role().career % 3 + 1}, sex());
    if (other) context.secondRoleWorn = Outfit(other->worn);
    return context;
}

// Null at the end of the chain, and also when the tables do not hold the role's last section.
const StorySection* MainUIManager::nextSection() const {
    if (role().lastSection == 0) return story_.section(StoryData::firstSection);
    const StorySection* read = story_.section(StorySectionId{role().lastSection});
    return read ? story_.next(*read) : nullptr;
}

// A section counts as read if it stands at or before the last one read: with the last at place 4,
// places 0 to 4 are read and 5 is not. If either section is off the chain, the answer is false.
bool MainUIManager::hasRead(StorySectionId section) const {
    const auto place = chainPlace_.find(section);
    const auto last = chainPlace_.find(StorySectionId{role().lastSection});
    return place != chainPlace_.end() && last != chainPlace_.end() && place->second <= last->second;
}

void MainUIManager::playNextSection() {
    const StorySection* section = nextSection();
    if (!section) return screens_.showMessage(wholeStoryRead);
    // A second tap during a walk does nothing, so two story scenes cannot both finish sections.
    if (walking_) return;
    walking_ = true;
    guide_.hold(true);
    screens_.open<StoryView>(
        storyContext(),
        StoryView::SectionPlay{.first = section->id,
                               .mayPlay = {},
                               .keep = whileAlive([this](StorySectionId played, StoryView::SectionPlay::Kept kept) {
                                   finishSection(played, std::move(kept));
                               }),
                               .onClosed = whileAlive([this] {
                                   // The flag must fall before `retest`, which returns early while
                                   // it is set; what opened during the walk is then announced.
                                   walking_ = false;
                                   guide_.hold(false);
                                   retest();
                               })});
}

// `onEnd` is passed on without a `whileAlive` guard, so a caller whose callback uses its own
// object has to guard it itself.
void MainUIManager::playTalk(TalkId talk, std::function<void()> onEnd) {
    screens_.open<StoryView>(storyContext(), StoryView::TalkPlay{talk, [onEnd = std::move(onEnd)](const auto&) {
                                                                     if (onEnd) onEnd();
                                                                 }});
}

// `kept` hears true or false once the answer is in. If the manager has gone by then, it is not
// called at all.
void MainUIManager::finishSection(StorySectionId section, std::function<void(bool kept)> kept) {
    session_.server.finishSection(session_.login.token, role().zone, raw(section),
                                  whileAlive([this, kept = std::move(kept)](const Answer<Role>& answer) {
                                      if (!answer) {
                                          refuse(answer.failure());
                                          return kept(false);
                                      }
                                      // The new role is stored before `kept(true)`, so that what
                                      // follows in the story scene already finds this section
                                      // read.
                                      changed(*answer);
                                      kept(true);
                                  }));
}

// The guide counts whole milliseconds, so the fraction is carried over. A frame of 16.6 ms hands
// over 16 and keeps 0.6; the next makes 17.2, hands over 17 and keeps 0.2. Dropping the rest would
// make the guide's clock run slow.
void MainUIManager::advance(float seconds) {
    guideTime_ += seconds;
    const auto whole = std::chrono::milliseconds(static_cast<long long>(guideTime_ * 1000));
    if (whole.count() == 0) return;
    guideTime_ -= static_cast<double>(whole.count()) / 1000;
    guide_.advance(whole);
}

void MainUIManager::start() {
    guide_.update(standing());
}

void MainUIManager::changed(const Role& role) {
    session_.role = role;
    retest();
}

// The order matters. `onChanged` redraws the buttons before `onUnlocked` hides the one whose icon
// is to fly; the other way round, the redraw would show it too early. The guide comes last, when
// the screen already shows the new state.
void MainUIManager::retest() {
    // What opens while the player walks the story is announced, and guides, once the walk is left.
    if (walking_) {
        // The unlocks are left untouched here, so that the update after the walk still returns
        // what opened in the meantime.
        if (onChanged) onChanged();
        return;
    }
    const auto opened = unlocks_.update(standing(), guide_.progress());
    if (onChanged) onChanged();
    for (const ActivateBase* unlock : opened)
        if (onUnlocked) onUnlocked(*unlock);
    guide_.update(standing());
}

// The server's own words are shown if it gave some, otherwise a plain request to try later.
void MainUIManager::refuse(const ServerFailure& failure) {
    screens_.showMessage(notKept, {failure.detail.empty() ? tryAgain.in(screens_.language()) : failure.detail});
}

// Looked up each time and not kept, since closing the windows would leave a stored pointer
// dangling.
GuideView* MainUIManager::guideView() const {
    return screens_.find<GuideView>();
}

void MainUIManager::stepStarted(const GuideStep& step) {
    GuideView* view = guideView();
    if (!view) view = &screens_.open<GuideView>(guide_);
    view->showStep(step, shownShape);
    if (const auto hole = step.hole(shownShape)) bringMainScene(hole->placement);
}

// Does nothing for a placement that has no scene position, or before the main screen has set its
// callback.
void MainUIManager::bringMainScene(const GuidePlacement& placement) {
    if (const auto position = placement.mainScenePosition(); position && onScenePosition) onScenePosition(*position);
}

void MainUIManager::actionStarted(const GuideCue& cue) {
    const GuideAction& action = cue.action;
    if (const auto* closing = action.as<GuideAction::CloseAll>()) {
        // The windows go first, and only then does the scene move, if the action names a position.
        screens_.closeAll();
        if (closing->scenePosition && onScenePosition) onScenePosition(*closing->scenePosition);
    } else if (const auto* window = action.as<GuideAction::OpenWin>()) {
        // A window that is open already stays, so that reopening it does not raise its closing.
        const auto windows = screens_.windows();
        if (std::ranges::none_of(windows, [&](const Window* open) { return open->name() == window->window; }))
            screens_.openView(window->window);
    } else if (const auto* talk = action.as<GuideAction::TalkStory>()) {
        playTalk(talk->talk);
    } else if (const auto* battle = action.as<GuideAction::Battle>()) {
        // The end of the battle is raised as an event on the screens, and reaches the guide
        // through the listener set in the constructor.
        battles_.fight(battle->battle, whileAlive([this] { screens_.raise(guide_event::battleFinished); }));
    } else if (GuideView* view = guideView()) {
        // What remains is a cue to be drawn over the screen. It needs the guide view already open;
        // without one it is skipped.
        if (const auto point = cue.point(shownShape)) bringMainScene(point->placement);
        view->showCue(cue, shownShape);
    }
}

void MainUIManager::stepEnded() {
    if (GuideView* view = guideView()) view->clear();
}

void MainUIManager::rewardEarned(GuideGroupId) {
    // The rewards of the guide's groups are the game's on top; this client pays none.
}

void MainUIManager::progressChanged(const GuideProgress& progress) {
    session_.server.recordGuide(session_.login.token, role().zone, recordOf(progress),
                                whileAlive([this](const Answer<Role>& answer) {
                                    if (!answer) return refuse(answer.failure());
                                    // The answer only replaces the stored role. The `retest` below
                                    // does not wait for it, because the guide already holds the
                                    // new progress, and a refusal shows a message without undoing
                                    // that progress.
                                    session_.role = *answer;
                                }));
    retest();
}

}  // namespace palace
