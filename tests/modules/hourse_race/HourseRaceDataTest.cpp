/*
 * Tests which race rewards are due for given wins and races, and whether one can be claimed. Some
 * rewards count wins, the others races taken part in, and a row may set just one of the two
 * numbers. The checks on due rewards run for each language.
 */
#include "modules/hourse_race/HourseRaceData.h"
#include "support/Content.h"

namespace palace {
namespace {

using testing::ElementsAre;

std::vector<int> idsOf(const std::vector<const RidingOrdinaryReward*>& rewards) {
    std::vector<int> ids;
    for (const RidingOrdinaryReward* reward : rewards) ids.push_back(reward->id);
    return ids;
}

TEST(HourseRaceData, WinsAndRacesEarnTheirOwnRewards) {
    for (Language language : allLanguages) {
        const HourseRaceData race(shippedTables(language));
        EXPECT_THAT(idsOf(race.winRewards()), ElementsAre(1, 3, 5));
        EXPECT_THAT(idsOf(race.takingPartRewards()), ElementsAre(6));
        // Wins come first, then races: two wins in seven races reach reward 1 but neither the
        // third win nor the eighth race.
        EXPECT_THAT(idsOf(race.rewardsDue(2, 7)), ElementsAre(1));
        EXPECT_THAT(idsOf(race.rewardsDue(5, 8)), ElementsAre(1, 3, 5, 6));
        EXPECT_THAT(idsOf(race.rewardsDue(0, 0)), ElementsAre());
    }
    const HourseRaceData race(shippedTables());
    EXPECT_EQ(race.rewards().back().desc, "Participate in 8 rounds of(Racing on the Hunting Ground)");
    EXPECT_EQ(*race.claim(6, 0, 8, false), items("{80079,1}"));
    // Thirty races do not make up for the missing third win.
    EXPECT_EQ(race.claim(3, 2, 30, false).refusal(), Refusal::TooEarly);
    EXPECT_EQ(race.claim(1, 1, 1, true).refusal(), Refusal::AlreadyDone);
    EXPECT_EQ(race.claim(2, 9, 9, false).refusal(), Refusal::Unknown);
}

TEST(HourseRaceRules, BrokenRewardsAreReported) {
    expectFindings<HourseRaceData>({
        {"riding_ordinary_reward", "victory_times = 0, times = 8", "victory_times = 2, times = 8", "and not both"},
        {"riding_ordinary_reward", "id = 5, victory_times = 5", "id = 4, victory_times = 5", "the number of its wins"},
        {"riding_ordinary_reward", "\"Win 3 rounds of(", "\"Win 3 rounds of (", "expected Win 3 rounds of(Racing"},
    });
}

}  // namespace
}  // namespace palace
