/*
 * Decides which timed events a player may enter, from the role level and the event's hours and
 * weekdays. The list of running events asks the entry rule about each row, so the list and the
 * entry cannot disagree. Prompts depend on the level alone, and whether their event is open is not
 * looked at here.
 */
#include "modules/activity/TimedEventData.h"

#include <algorithm>

#include "common/Select.h"
#include "common/table/Findings.h"

namespace palace {

std::vector<const TimedEvent*> TimedEventData::runningFor(RoleLevel level, Moment now) const {
    return selectRows(events_, [&](const TimedEvent& event) { return bool(mayEnter(event.id, level, now)); });
}

Result<> TimedEventData::mayEnter(TimedEventId id, RoleLevel level, Moment now) const {
    const TimedEvent* found = event(id);
    if (!found) return Refusal::Unknown;
    // The level comes before the hours, so a player below it hears about the level even while the
    // event is closed.
    if (level < found->lev) return Refusal::LevelTooLow;
    if (!found->runsAt(now)) return Refusal::Closed;
    return Allowed{};
}

const EventPrompt* TimedEventData::promptFor(EventPromptId id, RoleLevel level) const {
    const EventPrompt* prompt = prompts_.find(id);
    return prompt && prompt->lev_limit <= level ? prompt : nullptr;
}

void TimedEventData::check(Findings& findings) const {
    for (const TimedEvent& event : events_) {
        const auto& days = event.day.days;
        // Comparing with greater-or-equal rejects a repeated weekday as well as a falling one.
        findings.expect(!days.empty() && std::ranges::adjacent_find(days, std::greater_equal{}) == days.end(),
                        event.day, "expected one or more weekdays, each once, in ascending order");
    }

    const TimedEvent* bigwigsWar = event(TimedEventId::BigwigsWar);
    const TimedEvent* cliqueWar = event(TimedEventId::CliqueWar);
    // The loop below reads both rows, so it must not run when one is missing.
    if (!findings.expect(bigwigsWar && cliqueWar, events_, "the Bigwigs War and the Clique War need their rows"))
        return;
    for (auto day = Weekday::Sunday; day <= Weekday::Saturday; day = stepped(day, 1))
        findings.expect(bigwigsWar->day.contains(day) != cliqueWar->day.contains(day), cliqueWar->day,
                        "exactly one of the two wars runs on weekday ", day);
}

}  // namespace palace
