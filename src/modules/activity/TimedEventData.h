// The week's timed events, and the prompts that invite a player to an event that has opened.
#pragma once

#include <vector>

#include "common/Result.h"
#include "common/forms/ImageName.h"
#include "common/forms/TimeForms.h"
#include "common/forms/WindowLink.h"
#include "common/table/Rows.h"

namespace palace {

enum class TimedEventId { BigwigsWar = 1, CliqueWar = 3, HorseRace = 5 };
enum class EventPromptId { HighGradeAssessment = 1, TopGradeAssessment, CliqueWar, HorseRace };

struct TimedEvent {
    static constexpr std::string_view table = "activity_limit";

    TimedEventId id;
    std::string_view title;
    int open_day;
    int tab;
    std::string_view show_time;  // shown as it is written, and not built from `time` and `day`
    DailyTimeWindow time;
    WeekdaySet day;
    ImageName icon;
    RoleLevel lev;
    WindowLink win;
    bool can_jump;
    std::string_view desc;

    bool runsAt(Moment now) const { return time.holds(now, day); }

    /// What the entry's go button opens; null for an entry without one.
    const WindowLink* goTarget() const { return can_jump ? &win : nullptr; }

    PALACE_COLUMNS(id, title, open_day, tab, show_time, time, day, icon, lev, win, can_jump, desc)
};

struct EventPrompt {
    static constexpr std::string_view table = "activity_apply";

    EventPromptId id;
    int icon;
    std::string_view title;
    std::string_view img;  // the number of its picture
    std::string_view msg;
    WindowLink open_win;
    RoleLevel lev_limit;

    PALACE_COLUMNS(id, icon, title, img, msg, open_win, lev_limit)
};

class TimedEventData {
public:
    explicit TimedEventData(TableStore& tables) : events_(tables), prompts_(tables) {}

    const TimedEvent* event(TimedEventId id) const { return events_.find(id); }
    std::span<const TimedEvent> allEvents() const { return events_.all(); }
    std::vector<const TimedEvent*> runningFor(RoleLevel level, Moment now) const;
    Result<> mayEnter(TimedEventId id, RoleLevel level, Moment now) const;

    /// Null for a player below the prompt's level.
    const EventPrompt* promptFor(EventPromptId id, RoleLevel level) const;

    void check(Findings& findings) const;

private:
    Rows<TimedEvent, &TimedEvent::id> events_;
    Rows<EventPrompt, &EventPrompt::id> prompts_;
};

}  // namespace palace
