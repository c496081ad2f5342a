/*
 * Answers questions about the Bigwigs War from the tables given to the constructor and keeps no
 * player's state. A moment gives one of two alternating week kinds; the kind and weekday pick the
 * boss, and the kind alone picks the win pay and the ranking. Buying a buff only works out the
 * exchange and the effect, so the caller says whether it was already bought and applies the
 * result. The lookups do not run the table check themselves.
 */
#include "modules/nobility_war/NobilityWarData.h"

#include <algorithm>
#include <limits>

#include "common/Assets.h"
#include "common/table/Findings.h"

namespace palace {
namespace {

constexpr ItemId warToken{51016};
constexpr WeekKind allWeekKinds[] = {WeekKind::First, WeekKind::Second};

/// The war is fought against one of the bigwigs of the highest figures.
constexpr int bigwigsFought = 6;

}  // namespace

WeekKind weekKindOf(Moment moment) {
    using namespace std::chrono;
    constexpr sys_days firstSunday{1970y / January / 4};
    // Counting from a Sunday makes each block of seven days run from Sunday to Saturday. Flooring
    // matters before that date: 3 January 1970 is day -1 and falls in week -1, where truncation
    // would put it in week 0.
    const std::int64_t weeks = floorDivide((gameDay(moment) - firstSunday).count(), 7);
    // Even weeks are First. Week 3 halves to 1, and 1 * 2 is not 3, so it is Second; week -1 is
    // Second as well.
    return floorDivide(weeks, 2) * 2 == weeks ? WeekKind::First : WeekKind::Second;
}

NobilityWarData::NobilityWarData(TableStore& tables)
    : events_(tables), bigwigs_(tables), bosses_(tables), buffs_(tables), ranks_(tables), wins_(tables) {}

// The war must be running before `bought` is looked at, so outside the war even a bought buff is
// refused as Closed.
Result<BoughtBuff> NobilityWarData::buyBuff(int id, bool bought, Moment now, const Bag& bag) const {
    const NobilityWarBuff* buff = buffs_.find(id);
    if (!buff) return Refusal::Unknown;
    const TimedEvent* war = events_.event(TimedEventId::BigwigsWar);
    if (!war || !war->runsAt(now)) return Refusal::Closed;
    if (bought) return Refusal::AlreadyDone;
    const auto exchange = bag.pay(itemsOf(asset::gold, buff->gold));
    if (!exchange) return *exchange.refusal();
    return BoughtBuff{*exchange, buff->effect};
}

std::optional<ItemCountList> NobilityWarData::rankPay(WeekKind kind, int place) const {
    const RowGroup<NobilityWarRankPay> places = ranks_.group(kind);
    // With ten rows, place 50 is read as place 10; a place of 0 or less passes through unchanged.
    const NobilityWarRankPay* row = rowAtPlace(places, std::min<std::int64_t>(place, std::ssize(places)));
    return row ? std::optional(row->reward) : std::nullopt;
}

void NobilityWarData::check(Findings& findings) const {
    const TimedEvent* war = events_.event(TimedEventId::BigwigsWar);
    // The result guards the block, which dereferences `war`.
    if (findings.expect(war, bosses_, "the Bigwigs War needs its timed event")) {
        findings.expect(war->win.view == "NobilityWarView", war->win, "the Bigwigs War opens its window");
        for (WeekKind kind : allWeekKinds)
            for (Weekday day : war->day.days)
                findings.expect(boss(kind, day), bosses_, "week kind ", kind, " needs a boss for day ", day);
        // The reverse of the loop above: together they make the bosses' days match the event's
        // days.
        for (const NobilityWarBoss& row : bosses_)
            findings.expect(war->day.contains(row.time), row.time, "the war is not fought on day ", row.time);
    }

    // The min keeps `first` within the list when there are fewer than six bigwigs.
    const auto fought = bigwigs_.allBigwigs().first(std::min<std::size_t>(bigwigsFought, bigwigs_.allBigwigs().size()));
    const auto favourOf = [&](BigwigId id) {
        const GuildBigwig* bigwig = bigwigs_.bigwig(id);
        return bigwig ? bigwig->friendly : 0;
    };
    for (const NobilityWarBoss& row : bosses_) {
        findings.expect(std::ranges::find(fought, row.boss_id, &GuildBigwig::bigwigs_id) != fought.end(), row.boss_id,
                        "the war is fought against one of the ", bigwigsFought, " highest bigwigs");
        // Every boss of the second kind is compared with every boss of the first, so the least
        // favour of the second must reach the greatest of the first. Equal favour passes.
        for (const NobilityWarBoss& other : bosses_)
            if (row.week_type == WeekKind::Second && other.week_type == WeekKind::First)
                findings.expect(favourOf(row.boss_id) >= favourOf(other.boss_id), row.boss_id,
                                "the second kind of week brings the higher bigwigs");
    }

    for (WeekKind kind : allWeekKinds) {
        findings.expect(winPay(kind).has_value(), wins_, "week kind ", kind, " needs a win pay");
        const RowGroup<NobilityWarRankPay> places = ranks_.group(kind);
        findings.expect(!places.empty(), ranks_, "week kind ", kind, " needs its ranking");
        checkPlaces(places, findings);
        // Starting from the maximum lets first place pass, and the limit starts afresh for each
        // week kind. Counts of 30, 20, 20 pass; in 30, 20, 25 the 25 is reported.
        std::int64_t before = std::numeric_limits<std::int64_t>::max();
        for (const NobilityWarRankPay& row : places) {
            const std::int64_t tokens = countOf(row.reward, warToken);
            findings.expect(tokens <= before, row.reward, "a lower place is never paid more of item ", warToken);
            before = tokens;
        }
    }
    findings.expectCounting(buffs_, &NobilityWarBuff::id, 10001);
    findings.expectOrdered(buffs_, &NobilityWarBuff::gold, std::less{}, "a stronger buff costs more");
    findings.expectOrdered(buffs_, &NobilityWarBuff::effect, std::less{}, "a dearer buff is stronger");
}

}  // namespace palace
