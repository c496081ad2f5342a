/*
 * Checks the ladder of grades in the banquet and makeup contests: a score reaches a grade, and a
 * grade has a pool from which a subject is drawn. The makeup contest also looks up purchases by
 * level and comments by result. Its table rules are tested last by changing single values.
 */
#include "modules/contest/FineryBanquetData.h"
#include "modules/contest/MakeupContestData.h"
#include "support/Content.h"

namespace palace {
namespace {

TEST(GradeLadder, AScoreReachesTheLastGradeWhoseThresholdItMeets) {
    const FineryBanquetData banquet(shippedTables());
    EXPECT_EQ(banquet.gradeReached(0), nullptr);
    // The pairs sit on both sides of a threshold: 29 is still grade 1 and 30 is grade 2. Scores
    // past 1300 stay at grade 12, the highest, while 0 reaches none and gives null.
    for (const auto& [score, grade] : {std::pair{1, 1}, {29, 1}, {30, 2}, {1299, 11}, {1300, 12}, {99999, 12}})
        EXPECT_EQ(banquet.gradeReached(score)->id, grade) << score;
    // The trailing space belongs to the stored name.
    EXPECT_EQ(banquet.gradeReached(1300)->name, "First Order Skyflying ");
}

TEST(GradeLadder, ASubjectIsDrawnFromTheGradesOwnPool) {
    // One number is used per successful draw, across both contests, so the order of the calls
    // matters: 29 is left for the makeup contest.
    ScriptedRandom random{0, 0, 29};
    const FineryBanquetData banquet(shippedTables());
    EXPECT_EQ(banquet.drawSubject(5, random), SubjectId{40001});
    EXPECT_EQ(banquet.drawSubject(6, random), SubjectId{40002});
    EXPECT_EQ(MakeupContestData(shippedTables()).drawSubject(1, random), SubjectId{60030});
    EXPECT_FALSE(banquet.drawSubject(13, random));
}

TEST(GradeLadder, TheMakeupContestHasPurchasesAndComments) {
    const MakeupContestData contest(shippedTables());
    EXPECT_EQ(contest.purchasesAllowed(0), 1);
    EXPECT_EQ(contest.purchasesAllowed(18), 8);
    // A level past the table gives an empty result, not a count of zero.
    EXPECT_FALSE(contest.purchasesAllowed(19));
    EXPECT_EQ(contest.comments(MakeupResult::Won).size(), 7u);
    EXPECT_EQ(contest.comments(MakeupResult::NarrowlyLost).first()->id, 30001);
}

TEST(GradeLadder, ReportsRowsThatBreakTheRules) {
    expectFindings<MakeupContestData>({
        {"makeup_score_base", "score = 80", "score = 30", "must rise"},
        {"makeup_buy_count", "lev = 18, count = 8", "lev = 18, count = 7", "must not fall"},
        {"makeup_balance", "result = 2", "result = 0", "result 2 needs a comment"},
    });
}

}  // namespace
}  // namespace palace
