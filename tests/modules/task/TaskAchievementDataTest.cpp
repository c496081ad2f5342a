/*
 * Checks progress texts, the paying of achievements and point tiers, and the findings for edited
 * rows. A claim is answered from the claims passed in and is not recorded there, so the tests
 * insert the paid id themselves before asking again.
 */
#include "modules/task/TaskAchievementData.h"
#include "support/Content.h"

namespace palace {
namespace {

class TaskAchievementDataTest : public testing::Test {
protected:
    TaskAchievementData data{shippedTables()};
    AchievementClaims claims;
};

TEST_F(TaskAchievementDataTest, TheProgressTextStopsAtTheTarget) {
    EXPECT_EQ(data.achievement(AchievementId{10001})->progressText(12), "Lv reaches 12/15");
    // Progress beyond the target is cut to it, so 40 shows as 15. The third text has no
    // placeholder and comes back unchanged.
    EXPECT_EQ(data.achievement(AchievementId{10001})->progressText(40), "Lv reaches 15/15");
    EXPECT_EQ(data.achievement(AchievementId{10425})->progressText(0), "Clear Legend of Li Qingzhao");
}

TEST_F(TaskAchievementDataTest, AnAchievementPaysOnceAndItsChainMovesOn) {
    const AchievementId first = data.current(levelAchievements, claims)->id;
    // The target is 15, so 14 is one short and 15 is just enough.
    EXPECT_EQ(data.claim(first, 14, claims).refusal(), Refusal::TooEarly);
    EXPECT_EQ(*data.claim(first, 15, claims), (AchievementPay{items("{51017,1}"), 5}));

    // Recording the claim does two things: the same id is refused from now on, and the chain's
    // current achievement becomes the next one.
    claims.achievements.insert(first);
    EXPECT_EQ(data.claim(first, 15, claims).refusal(), Refusal::AlreadyDone);
    EXPECT_EQ(data.current(levelAchievements, claims)->name, "Growing Up 2");
    EXPECT_EQ(data.claim(AchievementId{10426}, 15, claims).refusal(), Refusal::Unknown);
}

TEST_F(TaskAchievementDataTest, PointsOpenEachTierOnce) {
    const AchievementTierId first{1001};
    EXPECT_EQ(data.claimTier(first, claims).refusal(), Refusal::TooEarly);
    // With the whole chain claimed there is no current achievement left. Its 115 points are enough
    // for tier 1001 but not for 1002.
    for (const Achievement& step : data.chain(levelAchievements)) claims.achievements.insert(step.id);
    EXPECT_EQ(data.current(levelAchievements, claims), nullptr);
    EXPECT_EQ(data.points(claims), 115);
    EXPECT_EQ(*data.claimTier(first, claims), AchievementPay{items("{60020,1},{51016,10},{51004,10}")});
    EXPECT_EQ(data.claimTier(AchievementTierId{1002}, claims).refusal(), Refusal::TooEarly);

    claims.tiers.insert(first);
    EXPECT_EQ(data.claimTier(first, claims).refusal(), Refusal::AlreadyDone);
}

TEST(TaskAchievementRules, BrokenRowsAreReported) {
    // Each row changes one value, and the finding must name the column and the rule it breaks.
    expectFindings<TaskAchievementData>({
        {"achievement_base", "count = 25,", "count = 5,", "count: the targets of a chain never fall"},
        {"achievement_base", "Lv reaches %d/15", "Lv reaches %d/16", "desc: expected a text that ends in"},
        {"achievement_base", "type = 1", "type = 3", "desc: a deed's text has no placeholder"},
        {"achievement_base", "{51017,3}", "{51017,4}", "step n gives n pieces"},
        {"achievement_reward", "point = 500", "point = 600", "point: expected 500, found 600"},
        {"achievement_reward", "point = 4500", "point = 45000", "point: all achievements give only"},
    });
}

}  // namespace
}  // namespace palace
