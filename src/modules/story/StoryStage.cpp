/*
 * Keeps the state that a script's cues build up and refuses those that do not fit it.
 * `StoryScript` applies cues here to rehearse a script, and `ScriptRunner` does so again during
 * play, so both follow the same rules. Each rule is checked before anything changes, so a refused
 * cue leaves the stage as it was.
 */
#include "modules/story/StoryStage.h"

#include "common/ContentError.h"
#include "common/Overloaded.h"

namespace palace {

void StoryStage::apply(const Cue& cue) {
    std::visit(Overloaded{
                   [this](const cue::Background& background) { background_ = background.number; },
                   [this](const cue::ShowPicture& picture) { picture_ = picture.number; },
                   [this](const cue::HidePicture&) { picture_.reset(); },
                   [this](const cue::Enter& entry) { enter(entry.figure); },
                   [this](const cue::Leave& exit) { leave(exit); },
                   [this](const cue::Hush& silence) { hush(silence.slot); },
                   [this](const cue::Narrate& narration) {
                       speaker_.reset();
                       text_ = narration.text;
                   },
                   [this](const cue::Speak& speech) {
                       speaker_ = standing(speech.slot).slot;
                       text_ = speech.text;
                   },
                   [](const auto&) {},
               },
               cue);
}

// The pointer leads into `places_` and is good only until that figure leaves.
const StageFigure* StoryStage::figureOf(FigureSlot slot) const {
    for (const auto& figure : places_)
        if (figure && figure->slot == slot) return &*figure;
    return nullptr;
}

const StageFigure& StoryStage::standing(FigureSlot slot) const {
    const StageFigure* figure = figureOf(slot);
    if (!figure) reject(nameOf(slot), " is not on the stage");
    return *figure;
}

void StoryStage::enter(const StageFigure& figure) {
    // The slot is looked for in both places, so `npc,2` standing in the first cannot also enter
    // the second.
    if (figureOf(figure.slot)) reject(nameOf(figure.slot), " is on the stage already");
    auto& place = places_[std::size_t(figure.place)];
    if (place) reject(nameOf(place->slot), " still stands in that place");
    place = figure;
}

void StoryStage::leave(const cue::Leave& exit) {
    if (standing(exit.slot).place != exit.place)
        reject(nameOf(exit.slot), " stands in the other place: dir=3 leaves with dir=1, and dir=2 with dir=2");
    // This must come before the place is emptied, since `hush` throws for a figure that is no
    // longer standing.
    hush(exit.slot);
    places_[std::size_t(exit.place)].reset();
}

// Silencing a figure that is not the speaker changes nothing, but it must be on the stage. The
// text stays in either case.
void StoryStage::hush(FigureSlot slot) {
    if (speaker_ == standing(slot).slot) speaker_.reset();
}

}  // namespace palace
