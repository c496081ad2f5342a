/*
 * Turns a ranking place into its pay, and checks that the table can serve the places from the
 * first one down. Since a place may borrow a better place's row, gaps between rows are allowed.
 */
#include "modules/arena/ArenaData.h"

#include "common/Assets.h"
#include "common/Bands.h"
#include "common/table/Findings.h"

namespace palace {

std::optional<ItemCountList> ArenaData::arenaPay(int place) const {
    // With rows for 1, 5 and 10, place 7 is paid by row 5. A place ahead of the first row gets no
    // pay at all.
    const ArenaRankReward* row = highestReached(places_, &ArenaRankReward::rank_id, place);
    if (!row) return std::nullopt;
    ItemCountList pay = itemsOf(asset::arenaPoints, row->score_arena);
    addItems(pay, itemsOf(asset::gold, row->gold));
    return pay;
}

void ArenaData::check(Findings& findings) const {
    constexpr std::string_view neverMore = "a lower place is never paid more";
    // No better row exists for the first place to fall back on.
    findings.expect(places_.contains(1), places_, "the first place needs a row");
    findings.expectOrdered(places_, &ArenaRankReward::rank_id, std::less{}, "the rows stand in the order of places");
    // Places must strictly rise, while the two amounts below may stay equal from one row to the
    // next.
    findings.expectOrdered(places_, &ArenaRankReward::score_arena, std::greater_equal{}, neverMore);
    findings.expectOrdered(places_, &ArenaRankReward::gold, std::greater_equal{}, neverMore);
    findings.expect(duelPay(DuelResult::Lost) && duelPay(DuelResult::Won), duels_, "both results need a row");
}

}  // namespace palace
