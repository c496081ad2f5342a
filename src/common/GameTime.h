// Moments and the game's calendar, which runs on UTC+8. Nothing here reads a clock: callers pass the moment.
#pragma once

#include <chrono>

#include "common/Codes.h"

namespace palace {

using Moment = std::chrono::sys_seconds;

inline constexpr std::chrono::hours gameClockOffset{8};

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };
constexpr CodeRange codeRange(Weekday) {
    return {0, 6};
}

/// The moment at which the game's clock shows this date and time.
constexpr Moment gameMoment(int year, unsigned month, unsigned day, int hour = 0, int minute = 0, int second = 0) {
    namespace chrono = std::chrono;
    const chrono::sys_days date{chrono::year{year} / chrono::month{month} / chrono::day{day}};
    return date + chrono::hours{hour} + chrono::minutes{minute} + chrono::seconds{second} - gameClockOffset;
}

/// The day on the game's calendar. Days compare and subtract; `std::chrono::year_month_day` takes one apart.
constexpr std::chrono::sys_days gameDay(Moment moment) {
    return std::chrono::floor<std::chrono::days>(moment + gameClockOffset);
}

constexpr Weekday weekdayOf(Moment moment) {
    return static_cast<Weekday>(std::chrono::weekday{gameDay(moment)}.c_encoding());
}

/// The time since the game's last midnight.
constexpr std::chrono::seconds timeOfDay(Moment moment) {
    return moment + gameClockOffset - gameDay(moment);
}

}  // namespace palace
