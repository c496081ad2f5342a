/*
 * Parses the dates and times of tables and tests moments against them. Date fields are read as
 * bare numbers, checked against calendar and clock, and only then turned into a moment. A missing
 * bound is an extreme moment in a date range, but an empty optional in a single point or an epoch
 * time.
 */
#include "common/forms/TimeForms.h"

#include <algorithm>

#include "common/forms/BraceList.h"

namespace palace {
namespace {

namespace chrono = std::chrono;

struct Date {
    std::int16_t year;
    std::uint8_t month;
    std::uint8_t day;

    PALACE_FIELDS(year, month, day)
};

struct ClockTime {
    std::uint8_t hour;
    std::uint8_t minute;
    std::uint8_t second;

    PALACE_FIELDS(hour, minute, second)
};

struct DateTime {
    Date date;
    ClockTime time;

    Moment moment() const {
        // The fields accept numbers that form no date, such as 2018,2,30, so the calendar is asked
        // before the conversion.
        if (!(chrono::year{date.year} / chrono::month{date.month} / chrono::day{date.day}).ok())
            reject("there is no date ", date.year, '-', date.month, '-', date.day);
        if (time.hour > 23 || time.minute > 59 || time.second > 59)
            reject("there is no time ", time.hour, ':', time.minute, ':', time.second);
        return gameMoment(date.year, date.month, date.day, time.hour, time.minute, time.second);
    }

    PALACE_FIELDS(date, time)
};

// Holds the same data as its base but visits the six numbers on one level, which reads
// {2018,2,15,0,0,0} where the base reads {{2018,2,15},{0,0,0}}.
struct FlatDateTime : DateTime {
    PALACE_FIELDS(date.year, date.month, date.day, time.hour, time.minute, time.second)
};

/// Reads "HH:MM", whose shape the caller has tested: hours 00 to 23, minutes 00 to 59.
chrono::minutes minuteOfDay(std::string_view text) {
    const chrono::hours hour{parseInteger(text.substr(0, 2))};
    const chrono::minutes minute{parseInteger(text.substr(3))};
    // 24:00 is refused, so the latest end of a window is 23:59.
    if (hour >= chrono::days{1} || minute >= chrono::hours{1}) reject("there is no time ", text);
    return hour + minute;
}

}  // namespace

WeekdaySet WeekdaySet::parse(std::string_view text) {
    return {BraceGroup<Weekday>::parse(text)};
}

bool WeekdaySet::contains(Weekday day) const {
    return std::ranges::find(days, day) != days.end();
}

DailyTimeWindow DailyTimeWindow::parse(std::string_view text) {
    constexpr std::string_view shape = "{00:00,00:00}";
    // Each '0' of the shape stands for any digit and every other character for itself. A text of
    // another length is unequal as well, so the fixed offsets 1 and 7 below are valid.
    if (!std::ranges::equal(text, shape, [](char c, char wanted) { return wanted == '0' ? isDigit(c) : c == wanted; }))
        reject("expected {HH:MM,HH:MM}, found \"", text, '"');
    const DailyTimeWindow window{minuteOfDay(text.substr(1, 5)), minuteOfDay(text.substr(7, 5))};
    // Equal times are rejected too, as the end is excluded and nothing would be left. A window
    // therefore cannot run past midnight.
    if (window.end <= window.start) reject("the window ends before it starts");
    return window;
}

DateTimeRange DateTimeRange::parse(std::string_view text) {
    if (text.empty()) return {};
    const auto ends = split(text, '|');
    if (ends.size() != 2) reject("expected two dates joined by '|'");
    const DateTimeRange range{parseBraceGroup<FlatDateTime>(ends[0]).moment(),
                              parseBraceGroup<FlatDateTime>(ends[1]).moment()};
    // Equal ends are allowed: both are included, so the period holds that one moment.
    if (range.last < range.first) reject("the period ends before it starts");
    return range;
}

DateTimePoint DateTimePoint::parse(std::string_view text) {
    if (text == "0" || text.empty()) return {};
    return {parseBraceGroup<DateTime>(text).moment()};
}

EpochTime EpochTime::fromInteger(std::int64_t seconds) {
    if (seconds == 0) return {};
    return {Moment{chrono::seconds{seconds}}};
}

bool isBetween(EpochTime start, EpochTime end, Moment now) {
    // A missing bound passes its half of the test, so without both the answer is true for every
    // moment.
    return (!start.moment || *start.moment <= now) && (!end.moment || now < *end.moment);
}

}  // namespace palace
