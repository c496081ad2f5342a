// The dates and times that tables write. All of them are read on the game's clock.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "common/GameTime.h"

namespace palace {

/// "{2,4,6}": the days on which a window opens.
struct WeekdaySet {
    std::vector<Weekday> days;

    static WeekdaySet parse(std::string_view text);
    bool contains(Weekday day) const;
};

/// "{20:00,20:15}": from the start minute up to, not including, the end minute, on a 24-hour clock of 00:00 to 23:59.
struct DailyTimeWindow {
    std::chrono::minutes start{};  // since midnight
    std::chrono::minutes end{};

    static DailyTimeWindow parse(std::string_view text);
    bool holds(Moment moment) const { return start <= timeOfDay(moment) && timeOfDay(moment) < end; }
    bool holds(Moment moment, const WeekdaySet& days) const {
        return days.contains(weekdayOf(moment)) && holds(moment);
    }
};

/// "{2018,2,15,0,0,0}|{2018,2,21,23,59,59}": a period with both ends included. The empty text holds always.
struct DateTimeRange {
    Moment first = Moment::min();
    Moment last = Moment::max();

    static DateTimeRange parse(std::string_view text);
    bool holds(Moment moment) const { return first <= moment && moment <= last; }
    bool always() const { return first == Moment::min(); }
};

/// "{{2018,2,15},{0,0,0}}": one moment. "0" is none.
struct DateTimePoint {
    std::optional<Moment> moment;

    static DateTimePoint parse(std::string_view text);

    /// Whether `now` is at or after the point. No point is never reached.
    bool reached(Moment now) const { return moment && *moment <= now; }
};

/// Seconds since 1970 in UTC, as an integer column. 0 is no bound.
struct EpochTime {
    std::optional<Moment> moment;

    static EpochTime fromInteger(std::int64_t seconds);
};

/// Whether `now` lies from `start` up to, not including, `end`.
bool isBetween(EpochTime start, EpochTime end, Moment now);

}  // namespace palace
