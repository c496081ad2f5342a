/*
 * Checks how moments, ranges and daily windows are read from content and where exactly they begin
 * and end. The forms differ at their end: a written date range includes its last second, while
 * Unix times and daily windows exclude theirs. Most checks step one second across a bound to show
 * which side it belongs to.
 */
#include "common/forms/TimeForms.h"
#include "support/Content.h"

namespace palace {
namespace {

using namespace std::chrono_literals;

constexpr Moment newYearsEve = gameMoment(2018, 2, 15);  // a Thursday

TEST(TimeForms, ARangeIncludesBothEnds) {
    const auto range = DateTimeRange::parse("{2018,2,15,0,0,0}|{2018,2,21,23,59,59}");
    EXPECT_FALSE(range.holds(newYearsEve - 1s));
    EXPECT_TRUE(range.holds(newYearsEve));
    // The end 23:59:59 is the second before the next midnight, so it still counts.
    EXPECT_TRUE(range.holds(gameMoment(2018, 2, 22) - 1s));
    EXPECT_FALSE(range.holds(gameMoment(2018, 2, 22)));
    EXPECT_TRUE(DateTimeRange::parse("").holds(newYearsEve));
}

TEST(TimeForms, APointIsReachedFromItsMomentOn) {
    const auto point = DateTimePoint::parse("{{2018,2,15},{0,0,0}}");
    EXPECT_FALSE(point.reached(newYearsEve - 1s));
    EXPECT_TRUE(point.reached(newYearsEve));
    // A plain 0 means that no moment is set.
    EXPECT_FALSE(DateTimePoint::parse("0").moment);
}

TEST(TimeForms, UnixTimesFallOnTheGamesMidnightsAndExcludeTheirEnd) {
    // 1516550400 is 16:00 UTC on 21 January 2018, which is midnight of the 22nd in the game's
    // time, eight hours ahead.
    const auto start = EpochTime::fromInteger(1516550400), end = EpochTime::fromInteger(1517414400);
    EXPECT_FALSE(isBetween(start, end, gameMoment(2018, 1, 22) - 1s));
    EXPECT_TRUE(isBetween(start, end, gameMoment(2018, 1, 22)));
    EXPECT_FALSE(isBetween(start, end, gameMoment(2018, 2, 1)));
    // Zero leaves that end open, so two zeros hold at this moment too.
    EXPECT_TRUE(isBetween(EpochTime::fromInteger(0), EpochTime::fromInteger(0), newYearsEve));
}

TEST(TimeForms, ADailyWindowHoldsOnItsDaysUpToItsEndMinute) {
    const auto window = DailyTimeWindow::parse("{00:00,20:15}");
    // Days count from Sunday as 0, so these are Sunday and Thursday; 24 hours on is Friday and 72
    // hours on is Sunday.
    const auto days = WeekdaySet::parse("{0,4}");
    EXPECT_TRUE(window.holds(newYearsEve, days)) << "it is still Wednesday in UTC";
    EXPECT_TRUE(window.holds(newYearsEve + 20h + 15min - 1s, days));
    EXPECT_FALSE(window.holds(newYearsEve + 20h + 15min, days));
    EXPECT_FALSE(window.holds(newYearsEve + 24h, days));
    EXPECT_TRUE(window.holds(newYearsEve + 72h, days));
}

TEST(TimeForms, ImpossibleTimesAreRejected) {
    for (std::string_view text :
         {"", "{8:00,9:00}", "{20:60,21:00}", "{20:00,24:00}", "{24:00,24:30}", "{20:00,24:01}", "{20:00,19:00}"})
        EXPECT_THROW(DailyTimeWindow::parse(text), ContentError) << text;
    // 24:00 is refused as an end, which makes 23:59 the latest one.
    EXPECT_EQ(DailyTimeWindow::parse("{23:00,23:59}").end, 23h + 59min);
    // 2018 is no leap year, so 29 February does not exist, and a leading zero as in "02" is
    // refused as well.
    for (std::string_view text : {"{{2018,2,29},{0,0,0}}", "{{2018,2,1},{24,0,0}}", "{{2018,258,1},{0,0,0}}",
                                  "{2018,2,1}", "{{2018,02,15},{0,0,0}}"})
        EXPECT_THROW(DateTimePoint::parse(text), ContentError) << text;
    for (std::string_view text :
         {"{2018,2,15,0,0,0}", "{2018,02,15,0,0,0}|{2018,2,21,23,59,59}", "{2018,2,15,0,0,0}|{2018,2,21,23,59,059}"})
        EXPECT_THROW(DateTimeRange::parse(text), ContentError) << text;
    EXPECT_THROW(WeekdaySet::parse("{7}"), ContentError);
}

}  // namespace
}  // namespace palace
