/*
 * Plays scripts on screen by passing input to a `ScriptRunner` and carrying out what it asks for
 * through the `ScriptHost` overrides. Both public constructors share a private one that wires the
 * buttons and the repeated `step`, then store their play and start the runner. `step` feeds it
 * elapsed time, while `tapScene` and the buttons feed it taps, picks and skips. At the end
 * `talkEnded` either closes the window or, for sections, shows a panel from which the next section
 * can start in the same window. `ended_` tells `onClosed` whether that end was already reported.
 */
#include "modules/story/view/StoryView.h"

#include "component/Screens.h"
#include "modules/figure/view/FigureNode.h"
#include "modules/guide/GuideAction.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Label.h"

namespace palace {
namespace {

constexpr Phrase cannotPlay{"This scene cannot be played: %s", "剧情无法播放：%s"};

constexpr Color lineColor{65, 63, 63};
constexpr float lineFontSize = 28;
constexpr Vec2 lineCorner{128, 188};  // the upper left of the line in the talk box
constexpr float lineWidth = 1078;
constexpr float lineGap = 8;

/// A choice of more than three options: every button 70 apart, the column centred where the layout's three are.
constexpr float choiceX = 914.9554f;
constexpr float choiceMiddleY = 472.9962f;
constexpr float crowdedChoiceStep = 70;

constexpr Color black{0, 0, 0};
constexpr float tipBob = 6;
constexpr float tipPeriod = 0.8f;

float seconds(ScriptHost::Duration duration) {
    return static_cast<float>(duration.count());
}

std::string backgroundFrame(int number) {
    return "res/story_bg_" + std::to_string(number) + ".png";
}

std::string pictureFrame(int number) {
    return "res/story_img_" + std::to_string(number) + ".png";
}

}  // namespace

StoryView::StoryView(Screens& screens, StoryContext context)
    : Window(screens, "res/ui/story/story_view", WindowKind::page), context_(std::move(context)) {
    for (const char* name : {"btn_sel_1", "btn_sel_2", "btn_sel_3"}) {
        Button& choice = find<Button>(std::string("node_sel/") + name);
        // The size is read before the push below, so the three buttons pick options 1, 2 and 3.
        choice.onTap([this, number = static_cast<int>(choices_.size()) + 1] { runner_.pick(number); });
        choices_.push_back(&choice);
        // Remembered because a crowded choice moves these buttons, and `showChoice` has to put
        // them back.
        choicePlaces_.push_back(choice.position());
    }
    find<Button>("btn_skip").onTap([this] { runner_.skip(); });

    auto& tips = find("node_talk/img_tips/img_tips_arrow");
    const Vec2 rest = tips.position();
    // The arrow rises and falls in a straight line: phase 0.25 lifts it by 3, 0.5 by the full 6,
    // and 0.75 by 3 again. `rest` is captured once, so the movement does not add up.
    tips.loop(tipPeriod, [&tips, rest](float phase) {
        tips.setPosition({rest.x, rest.y + tipBob * (phase < 0.5f ? phase : 1 - phase) * 2});
    });

    line_ = &find("node_text").add<Label>("", lineFontSize, lineColor);
    // Anchored at its upper left, so a text that wraps grows downward from the corner.
    line_->setAnchor({0, 1}).setPosition(lineCorner);
    line_->setWrapWidth(lineWidth, lineGap);

    // Set before the first `step`; starting from 0 would hand the runner all the time the canvas
    // has already counted as one jump.
    lastTime_ = screens.canvas().time();
    root().every(0, [this] { step(); });
}

StoryView::StoryView(Screens& screens, StoryContext context, TalkPlay play) : StoryView(screens, std::move(context)) {
    // Stored before the runner starts, because `talkEnded` relies on it whenever `sectionPlay_` is
    // empty.
    talkPlay_ = std::move(play);
    find("node_section").setVisible(false);
    runner_.play(context_.talks, talkPlay_->table, talkPlay_->talk);
}

StoryView::StoryView(Screens& screens, StoryContext context, SectionPlay play)
    : StoryView(screens, std::move(context)) {
    sectionPlay_ = std::move(play);
    find<Button>("node_section/node_section_rt/btn_end").onTap([this] { close(); });
    find<Button>("node_section/node_end/btn_end").onTap([this] { close(); });
    find<Button>("node_section/node_section_rt/btn_next").onTap([this] {
        if (const StorySection* next = followingSection()) playSection(*next);
    });
    find<Button>("node_section/node_end/btn_next").onTap([this] { goOn(); });

    if (const StorySection* first = context_.story.section(sectionPlay_->first))
        playSection(*first);
    else
        runner_.play(context_.talks, TalkTable::Story, TalkId{});
}

// Starts a section, whether it is the first or follows another in the open window. The state left
// by the section before is reset first, because `followingSection`, asked below for the button,
// reads `section_` and `keeping_`.
void StoryView::playSection(const StorySection& section) {
    section_ = &section;
    ended_ = false;
    keeping_ = Keeping::Asked;
    goOnOnceKept_ = false;
    find("node_section").setVisible(true);
    find<Label>("node_section/node_section_t/txt_section_name").setText(section.name);
    find("node_section/node_end").setVisible(false);
    // On the main road nothing lies ahead that has been read, so the corner buttons give way to the skip button.
    find("node_section/node_section_rt").setVisible(!walksTheRoad());
    find("btn_skip").setVisible(walksTheRoad());
    find("node_section/node_section_rt/btn_next").setVisible(followingSection() != nullptr);
    // `sectionEnded` raises `node_section` above everything else, so the text has to be put back
    // on top for the next section.
    find("node_text").bringToFront();
    runner_.play(context_.talks, TalkTable::Story, section.talk_id);
}

// Null means there is nowhere to go on to: no section is playing, the chain ends here, or the next
// one is barred.
const StorySection* StoryView::followingSection() const {
    const StorySection* next = section_ ? context_.story.next(*section_) : nullptr;
    if (!next || !sectionPlay_) return nullptr;
    // While the answer is still open the next section is returned, so its button can already be
    // shown; only a refusal takes it away.
    if (walksTheRoad()) return keeping_ == Keeping::Refused ? nullptr : next;
    // Without a `mayPlay` every following section is open.
    return !sectionPlay_->mayPlay || sectionPlay_->mayPlay(next->id) ? next : nullptr;
}

void StoryView::goOn() {
    const StorySection* next = followingSection();
    if (!next) return;
    // A tap that comes while `keeping_` is `Asked` is only noted. When the section turns out to be
    // kept, the callback in `sectionEnded` calls this method again, and that time it reaches
    // `playSection`.
    if (walksTheRoad() && keeping_ != Keeping::Kept) {
        goOnOnceKept_ = true;  // the section is still being kept: the walk goes on once it is
        return;
    }
    playSection(*next);
}

void StoryView::sectionEnded() {
    // From here on, closing the window is no early end, so `onClosed` does not raise the guide
    // event a second time.
    ended_ = true;
    find("node_talk").setVisible(true);
    find("btn_skip").setVisible(false);
    find("node_section/node_end").setVisible(true);
    find("node_section").bringToFront();
    // Shown before `keep` is called, so that an answer given at once has the last word on the
    // button.
    showEndButtons();
    if (walksTheRoad()) {
        // The section is captured with the callback, so an answer that arrives when another
        // section is current changes nothing.
        sectionPlay_->keep(section_->id, whileOpen([this, section = section_](bool kept) {
                               if (section != section_) return;
                               keeping_ = kept ? Keeping::Kept : Keeping::Refused;
                               showEndButtons();
                               // The request is cleared as it is read, so one tap leads on by one
                               // section at most.
                               if (kept && std::exchange(goOnOnceKept_, false)) goOn();
                           }));
    }
    screens().raise(guide_event::talkFinished);
}

void StoryView::showEndButtons() {
    find("node_section/node_end/btn_next").setVisible(followingSection() != nullptr);
}

void StoryView::step() {
    const double now = screens().canvas().time();
    const double elapsed = now - lastTime_;
    lastTime_ = now;
    // The arrow appears only once a tap would really go on: during writing, a tap just completes
    // the line.
    find("node_talk/img_tips").setVisible(runner_.state() == ScriptRunner::State::AwaitingTap && !writing_);
    runner_.advance(Duration(elapsed));
}

void StoryView::tapScene() {
    // Checked before `writing_`, so a tap in any other state neither completes the line nor
    // reaches the runner.
    if (runner_.state() != ScriptRunner::State::AwaitingTap) return;
    if (writing_) {
        // The first tap shows the whole line; the next goes on.
        line_->stopActions();
        // The animation has to be stopped before this, or its next step would shorten the line
        // again. `writing_` is then cleared here instead of by the animation's end.
        line_->reveal(line_->length());
        writing_ = false;
        return;
    }
    runner_.tap();
}

// What the runner asks for

void StoryView::clearStage() {
    // Taken by reference, so that the place itself is emptied and no pointer to a removed figure
    // stays behind.
    for (Widget*& figure : figures_) {
        if (figure) figure->remove();
        figure = nullptr;
    }
    if (picture_) picture_->remove();
    picture_ = nullptr;
    if (black_) black_->remove();
    black_ = nullptr;
    // Behind a script that sets no background the scene is dark.
    find("bg_scene").setVisible(false);
    find("node_sel").setVisible(false);
    hideChoice();
    // Stopped before the text is emptied, so that the old line's animation does not run on into
    // the next script.
    line_->stopActions();
    line_->setText("");
    writing_ = false;
    find("node_talk/img_name").setVisible(false);
}

void StoryView::showBackground(int number) {
    find<Image>("bg_scene").setFrame(backgroundFrame(number)).setSize(canvasSize).setVisible(true);
}

// One cover serves both fades. It is made when first needed and stays, transparent or black, until
// `clearStage` removes it.
Widget& StoryView::blackCover() {
    if (!black_) black_ = &root().add<ColorFill>(black, canvasSize);
    return *black_;
}

void StoryView::openFromBlack(Duration duration) {
    Widget& cover = blackCover();
    // Set outright, so the fade starts from full black whatever an earlier fade left on the shared
    // cover.
    cover.setOpacity(1);
    cover.fadeTo(0, seconds(duration));
}

void StoryView::closeToBlack(Duration duration) {
    Widget& cover = blackCover();
    cover.setOpacity(0);
    cover.fadeTo(1, seconds(duration));
}

void StoryView::playSound(cue::Sound sound) {
    Audio& audio = screens().platform().audio;
    if (sound.isMusic())
        audio.playMusic(sound.number);
    else
        audio.playClip(sound.number);
}

void StoryView::showPicture(int number, Duration duration) {
    if (picture_) picture_->remove();
    picture_ = &find("node_img").add<Image>(pictureFrame(number));
    picture_->setPosition(canvasCenter + Vec2{0, 60}).setOpacity(0);
    picture_->fadeTo(1, seconds(duration));
}

void StoryView::hidePicture(Duration duration) {
    if (!picture_) return;
    // `picture_` is emptied before the fade starts. A picture shown meanwhile gets its own widget,
    // and the fading one is removed by its own callback, not also by `showPicture` or
    // `clearStage`.
    Widget* fading = std::exchange(picture_, nullptr);
    fading->fadeTo(0, seconds(duration), [fading] { fading->remove(); });
}

float StoryView::placeX(StagePlace place) const {
    return place == StagePlace::First ? firstPlaceX : secondPlaceX;
}

// Puts a new figure in the place and slides it in from its side. A figure still standing there is
// removed at once, without sliding out.
void StoryView::moveIn(const StageFigure& figure, Duration duration) {
    Widget*& standing = figures_[std::size_t(figure.place)];
    if (standing) standing->remove();

    // Both stay empty for an NPC the tables do not know: a node without pieces still takes the
    // place, so later calls find it there. The shift stays zero for the player's side too.
    ComposedFigure pieces;
    Vec2 shift;
    if (isNpc(figure.slot)) {
        if (const NpcStoryNpc* npc = context_.npcs.storyNpc(figure.npc)) {
            pieces = context_.figures.compose(npc->shapeId);
            const FigurePoint offset = context_.npcs.stageOffset(npc->shapeId);
            shift = {static_cast<float>(offset.x), static_cast<float>(offset.y)};
        }
    } else {
        pieces = context_.figures.compose(context_.sex,
                                          figure.slot == FigureSlot::Player ? context_.worn : context_.secondRoleWorn);
    }
    auto& node = find("node_role").add<FigureNode>(pieces);
    standing = &node;
    // The figures face the middle of the stage; `face` turns one the other way.
    const bool onTheRight = figure.place == StagePlace::Second;
    // A scale of -1 mirrors the figure. The second place is mirrored by default and the first is
    // not; `face` swaps either, so a second figure with `face` set has scale 1.
    node.setScale({onTheRight != figure.face ? -1.0f : 1.0f, 1.0f});
    const float side = onTheRight ? 1.0f : -1.0f;
    const Vec2 place{placeX(figure.place) + shift.x, shift.y};
    // Without a shift, a figure for the first place starts at 340 - 700 = -360 and moves right to
    // 340; one for the second starts at 1694 and moves left to 994.
    node.setPosition({place.x + side * offStageDistance, place.y});
    node.moveTo(place, seconds(duration));
}

void StoryView::moveOut(const StageFigure& figure, Duration duration) {
    // The place is freed before the slide, so a `moveIn` to it during that time does not cut the
    // leaving figure short.
    Widget* leaving = std::exchange(figures_[std::size_t(figure.place)], nullptr);
    if (!leaving) return;
    const float side = figure.place == StagePlace::Second ? 1.0f : -1.0f;
    leaving->moveTo({leaving->position().x + side * offStageDistance, leaving->position().y}, seconds(duration),
                    [leaving] { leaving->remove(); });
}

// A null speaker matches no standing figure, so a line without a speaker dims them all.
void StoryView::dimAllBut(const Widget* speaker) {
    for (Widget* figure : figures_)
        if (figure) figure->setTint(figure == speaker ? Color{} : silentTint);
}

std::string StoryView::speakerName(const StageFigure& figure) const {
    switch (figure.slot) {
        case FigureSlot::Player: return context_.roleName;
        case FigureSlot::SecondRole: return context_.secondRoleName;
        default: {
            const NpcStoryNpc* npc = context_.npcs.storyNpc(figure.npc);
            // An unknown NPC speaks under an empty name; the plate itself stays visible.
            return npc ? std::string(npc->name) : std::string();
        }
    }
}

void StoryView::showLine(const StageFigure* speaker, std::string_view text) {
    auto& plate = find("node_talk/img_name");
    plate.setVisible(speaker != nullptr);
    if (speaker) find<Label>("node_talk/img_name/txt_name").setText(speakerName(*speaker)).setMaxWidth(320);
    dimAllBut(speaker ? figures_[std::size_t(speaker->place)] : nullptr);
    // The line before may still be writing; left running, its end would clear `writing_` while
    // this one is half written.
    line_->stopActions();
    line_->setText(text);
    line_->reveal(0);
    writing_ = true;
    const std::size_t letters = line_->length();
    // The time grows with the length, so the pace stays the same: 90 letters take 2 seconds, and
    // at progress 0.5 the first 45 are shown.
    line_->animate(
        static_cast<float>(letters) / lettersPerSecond,
        [this, letters](float progress) {
            line_->reveal(static_cast<std::size_t>(progress * static_cast<float>(letters)));
        },
        [this] { writing_ = false; });
}

void StoryView::stopSpeaking(const StageFigure& figure) {
    if (Widget* standing = figures_[std::size_t(figure.place)]) standing->setTint(silentTint);
}

void StoryView::showChoice(const ChoiceOptions& options) {
    // Removes the buttons added for an earlier choice, so the loop below counts from the layout's
    // three again.
    hideChoice();
    auto& column = find("node_sel");
    column.setVisible(true);
    while (choices_.size() + addedChoices_.size() < options.size()) {
        const Button& model = *choices_.front();
        auto& added = column.add<Button>(model.frameName(), model.pressedFrameName());
        added.setInsets(*model.fit().insets).setSize(model.size());
        added.setTitleSize(model.titleSize()).setTitleColor(model.titleColor());
        // Numbers go on after the layout's buttons: with five options the two added ones pick 4
        // and 5. It is computed before the push, hence the 1.
        const int number = static_cast<int>(choices_.size() + addedChoices_.size()) + 1;
        added.onTap([this, number] { runner_.pick(number); });
        addedChoices_.push_back(&added);
    }

    // Layout buttons first, then the added ones, so the index here is the option number less one.
    std::vector<Button*> all = choices_;
    all.insert(all.end(), addedChoices_.begin(), addedChoices_.end());
    const bool crowded = options.size() > choices_.size();
    for (std::size_t index = 0; index < all.size(); ++index) {
        Button& button = *all[index];
        const bool used = index < options.size();
        button.setVisible(used);
        if (!used) continue;
        button.setTitle(options[index].label);
        if (crowded) {
            // Counts steps from the middle, upward for the first options. Five options give 2, 1,
            // 0, -1 and -2, so the first stands 140 above the middle; four give 1.5 to -1.5, or
            // 105 above to 105 below.
            const float fromMiddle = (static_cast<float>(options.size()) - 1) / 2 - static_cast<float>(index);
            button.setPosition({choiceX, choiceMiddleY + fromMiddle * crowdedChoiceStep});
        } else {
            button.setPosition(choicePlaces_[index]);  // where the layout puts it, after a crowded choice too
        }
    }
}

void StoryView::hideChoice() {
    find("node_sel").setVisible(false);
    // Only added buttons are removed; the layout's own are hidden with their column and used
    // again.
    for (Button* added : addedChoices_) added->remove();
    addedChoices_.clear();
}

void StoryView::talkEnded(TalkEnd end) {
    hideChoice();
    // `ended_` stays false here, so `onClosed` reports the talk as not played and raises the guide
    // event.
    if (end.error) {
        screens().showMessage(cannotPlay, {*end.error});
        close();
        return;
    }
    // Sections keep the window open for the end panel, and their picks are not passed on.
    if (sectionPlay_) return sectionEnded();
    // Set before `close`, so that `onClosed` leaves the report to the lines below, which have the
    // picks. Without it `onEnd` would be called twice.
    ended_ = true;
    close();
    screens().raise(guide_event::talkFinished);
    if (talkPlay_->onEnd) talkPlay_->onEnd({.played = true, .picks = std::move(end.picks)});
}

void StoryView::onClosed() {
    screens().platform().audio.stopClip();
    screens().platform().audio.stopMusic();
    if (!ended_) {
        // Closed before the end, by the back key or because the talk could not be played: the guide must not wait
        // for it, and nothing is kept.
        ended_ = true;
        screens().raise(guide_event::talkFinished);
        if (talkPlay_ && talkPlay_->onEnd) talkPlay_->onEnd({.played = false, .picks = {}});
    }
    // Called for every close of a section play, whether the section came to its end or not.
    if (sectionPlay_ && sectionPlay_->onClosed) sectionPlay_->onClosed();
}

}  // namespace palace
