/*
 * Checks what an arena place and a duel pay according to the shipped tables, and that a table
 * which pays a lower place more is reported.
 */
#include "modules/arena/ArenaData.h"
#include "support/Content.h"

namespace palace {
namespace {

TEST(ArenaData, APlaceIsPaidByItsRowAndEverybodyBelowByTheLast) {
    const ArenaData data(shippedTables());
    EXPECT_EQ(data.arenaPay(1), items("{10008,3000},{10001,300}"));
    EXPECT_EQ(data.arenaPay(11), items("{10008,1900},{10001,90}"));
    EXPECT_EQ(data.arenaPay(501), items("{10008,360},{10001,50}"));
    // The last row has no lower end, so place 9000 gets the same as 501. Place 0 is no place and
    // gets nothing.
    EXPECT_EQ(data.arenaPay(9000), data.arenaPay(501));
    EXPECT_FALSE(data.arenaPay(0));
}

TEST(ArenaData, AWonDuelPaysTheBiggerBag) {
    const ArenaData data(shippedTables());
    EXPECT_EQ(data.duelPay(DuelResult::Won), items("{51009,1}"));
    EXPECT_EQ(data.duelPay(DuelResult::Lost), items("{51008,1}"));
}

TEST(ArenaData, TheCheckFindsALowerPlaceThatIsPaidMore) {
    // Raising 250 to 350 makes this place earn more than a better one.
    expectFindings<ArenaData>({{"arena_arena_rank_reward", "gold = 250", "gold = 350", "never paid more"}});
}

}  // namespace
}  // namespace palace
