/*
 * Judges a player's picks against an event's answer, and checks the encounter tables against each
 * other and against the talk scripts. check first walks the placings to gather the ids of all
 * placed events, then examines the events in parallel against that finished set. Dialogue events
 * go on to checkDialogue, where asksFor follows the right answer through the event's script.
 */
#include "modules/encounter/EncounterData.h"

#include <set>

#include "common/table/Findings.h"

namespace palace {
namespace {

constexpr int eventIdsPerKind = 10000;
constexpr int talkIdAboveEventId = 10000;

/// Whether a player who gives the answer meets one choice for each of its options, and no further one.
bool asksFor(const StoryScript& script, const ChoicePath& answer) {
    const cue::Choose* choice = script.choiceAhead(0);
    for (const int option : answer.options) {
        // The null test must come first, and the size test keeps the index option - 1 below in
        // range. For the answer 2, 1 the script must offer at least two options, then at least one
        // more choice on the branch of option 2.
        if (!choice || option > std::ssize(choice->options) || std::ssize(choice->options) > ChoicePath::mostOptions)
            return false;
        choice = script.choiceAhead(script.positionOf(choice->options[option - 1]));
    }
    // A choice still ahead means that the answer stops too early. With an empty answer, the script
    // may hold no choice at all from its start.
    return !choice;
}

}  // namespace

EncounterData::EncounterData(TableStore& tables)
    : placings_(tables), events_(tables), byArea_(tables), byNpc_(tables), talks_(tables) {}

std::optional<bool> EncounterData::judge(EncounterEventId id, std::span<const int> picks) const {
    const AdventureEventBase* met = event(id);
    return met ? std::optional(met->answer.isMetBy(picks)) : std::nullopt;
}

void EncounterData::check(Findings& findings) const {
    findings.expectOrdered(byArea_, &AdventureNpcInfo::adv_id, std::less{}, "the rows stand in the order of the areas");
    // An area has a row for each of its events, so equal neighbours are allowed here, unlike in
    // the table of areas above.
    findings.expectOrdered(placings_, &AdventureAdventureBase::base_id, std::less_equal{}, "the rows stand by area");
    const AdventureAdventureBase* before = nullptr;
    std::set<EncounterEventId> placed;
    for (const AdventureAdventureBase& placing : placings_) {
        // Event ids must rise only within one area; they may start lower again where the next area
        // begins.
        findings.expect(!before || before->base_id != placing.base_id || before->eid < placing.eid, placing.eid,
                        "the events of an area stand in the order of their ids");
        placed.insert(placing.eid);
        before = &placing;
    }
    findings.expectOrdered(events_, &AdventureEventBase::eid, std::less{},
                           "the events stand in the order of their ids");
    for (const AdventureNpcInfo& area : areas())
        findings.expect(!eventsOf(area.adv_id).empty(), area.adv_id, "nothing happens in this area");

    // Each dialogue event reads its script, which takes long enough to spread the events over the cores.
    findings.inParallel(events_.size(), [&](std::size_t piece, Findings& found) {
        // The pieces share placed, which is complete by now and only read, and each one reports to
        // the Findings it was handed.
        const AdventureEventBase& event = events_[piece];
        found.expect(placed.contains(event.eid), event.eid, "the event happens in no area");
        // Event 10003 gives 10003 / 10000 = 1, a Dialogue; 50012 gives 5, a Quiet event.
        found.expectEqual(event.type, EncounterKind{raw(event.eid) / eventIdsPerKind}, "the id holds the type");
        if (event.type == EncounterKind::Dialogue) checkDialogue(event, found);
    });
}

void EncounterData::checkDialogue(const AdventureEventBase& event, Findings& findings) const {
    // Event 10003 must have talk 20003.
    findings.expectEqual(event.talk_id, stepped(TalkId{raw(event.eid)}, talkIdAboveEventId), "the event id plus ",
                         talkIdAboveEventId);
    findings.expect(!event.answer.options.empty(), event.answer, "a dialogue event needs an answer");
    // A ContentError from the script becomes a finding on the talk id instead of leaving this
    // method as an exception.
    try {
        findings.expect(asksFor(talks_.script(TalkTable::Story, event.talk_id), event.answer), event.answer, "talk ",
                        event.talk_id, " must offer a choice of up to three options for each step, and no more");
    } catch (const ContentError& error) {
        findings.report(event.talk_id, error.problem());
    }
}

}  // namespace palace
