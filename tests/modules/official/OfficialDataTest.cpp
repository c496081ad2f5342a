/*
 * Checks the court grades against the shipped tables: who may take a grade, what signing up costs,
 * how a Demote wears down tenure, and what titles, pay and salary belong to a grade. A candidate
 * is given as the present grade and the level, with an empty grade for someone who holds none.
 * Signing up repeats the conditions of mayTake before it looks at the bag. The outcome of a Demote
 * carries the remaining tenure, which the tests feed into the next one.
 */
#include "common/Assets.h"
#include "modules/official/OfficialData.h"
#include "support/Content.h"

namespace palace {
namespace {

class OfficialDataTest : public testing::Test {
protected:
    OfficialData court{shippedTables()};

    // Keeps the cases short. It is a different thing from court.grade(), which looks up the table
    // row of a grade.
    static OfficialGrade grade(int number) { return OfficialGrade{number}; }
};

TEST_F(OfficialDataTest, AGradeIsTakenFromTheOneBelowAtItsLevel) {
    EXPECT_TRUE(court.mayTake(grade(1), {{}, 1}));
    EXPECT_EQ(court.mayTake(grade(2), {grade(1), 14}).refusal(), Refusal::LevelTooLow);
    EXPECT_TRUE(court.mayTake(grade(2), {grade(1), 15}));
    // Level 99 does not allow a grade to be skipped: grade 3 has to be taken from grade 2.
    EXPECT_EQ(court.mayTake(grade(3), {grade(1), 99}).refusal(), Refusal::GradeTooLow);
    EXPECT_EQ(court.mayTake(grade(3), {grade(3), 99}).refusal(), Refusal::AlreadyDone);
    EXPECT_EQ(court.mayTake(grade(20), {grade(19), 107}).refusal(), Refusal::Unknown);
    EXPECT_EQ(court.mayTake(grade(0), {{}, 1}).refusal(), Refusal::Unknown);
}

TEST_F(OfficialDataTest, SigningUpCostsCopperAndFeatOrNothingIfRefused) {
    const Bag bag{{asset::copper, 500}, {asset::feat, 10}};
    EXPECT_EQ(court.signUp(grade(1), {{}, 1}, bag)->paid, items("{10000,10}"));
    EXPECT_EQ(court.signUp(grade(2), {grade(1), 15}, bag)->paid, items("{10005,10}"));
    EXPECT_EQ(court.signUp(grade(3), {grade(2), 25}, bag)->paid, items("{10000,400},{10005,10}"));
    EXPECT_EQ(court.signUp(grade(4), {grade(3), 33}, bag).refusal(), Refusal::NotEnoughItems);
    // The bag is empty too, yet the refusal names the level, so the level is judged before the
    // cost.
    EXPECT_EQ(court.signUp(grade(4), {grade(3), 32}, {}).refusal(), Refusal::LevelTooLow);
    EXPECT_EQ(countOf(court.grade(grade(19))->signup_cost, asset::copper), 13'017'800);
}

TEST_F(OfficialDataTest, ADemoteCostsByTheGapAndOnlyBetweenUnequalGradesFromSix) {
    // The cost is 60 plus the initiator's grade minus the target's: 60 + 19 - 6 = 73, the other
    // way round 60 + 6 - 19 = 47. Equal grades, or one below 6 on either side, give no cost.
    EXPECT_EQ(court.demoteCost(grade(19), grade(6)), 73);
    EXPECT_EQ(court.demoteCost(grade(6), grade(19)), 47);
    EXPECT_EQ(court.demoteCost(grade(18), grade(19)), 59);
    EXPECT_EQ(court.demoteCost(grade(12), grade(12)), std::nullopt);
    EXPECT_EQ(court.demoteCost(grade(5), grade(9)), std::nullopt);
    EXPECT_EQ(court.demoteCost(grade(9), grade(5)), std::nullopt);
}

TEST_F(OfficialDataTest, AWonDemoteTakesTenureAndAtZeroTheGradeFalls) {
    // The full 600 of grade 6 lasts nine wins of a grade-19 initiator.
    int tenure = *court.fullTenure(grade(6));
    // Eight wins, each starting from the tenure that the one before left, so the ninth can be
    // examined by itself below.
    for (int win = 1; win < 9; ++win) tenure = court.demote(grade(19), grade(6), tenure, true)->targetTenure;
    EXPECT_EQ(tenure, 600 - 8 * 73);
    // Only 16 points are left and a win takes 73, so the grade falls to 5. The new tenure is 500,
    // and the 57 points that were lacking are not carried over.
    const DemoteOutcome last = *court.demote(grade(19), grade(6), tenure, true);
    EXPECT_EQ(last, (DemoteOutcome{items("{10000,33960}"), grade(5), 500}));

    // Two thousand points fall to none after 34 wins of grade 18.
    tenure = *court.fullTenure(grade(19));
    for (int win = 0; win < 33; ++win) tenure = court.demote(grade(18), grade(19), tenure, true)->targetTenure;
    // 2000 - 1947 leaves 53, less than the 59 that the 34th win takes.
    EXPECT_EQ(tenure, 2000 - 33 * 59);
    EXPECT_EQ(court.demote(grade(18), grade(19), tenure, true)->targetGrade, grade(18));

    // A lost Demote still pays Copper but leaves grade and tenure alone. A negative tenure comes
    // back as 0 even then.
    EXPECT_EQ(*court.demote(grade(7), grade(8), 20, false), (DemoteOutcome{items("{10000,500}"), grade(8), 20}));
    EXPECT_EQ(court.demote(grade(7), grade(8), -5, false)->targetTenure, 0);
    EXPECT_EQ(court.demote(grade(8), grade(8), 100, true).refusal(), Refusal::Unknown);
}

TEST_F(OfficialDataTest, TitlesBonusesAndTenureFollowTheGradeWithTheThroneApart) {
    // The spaces at the end belong to the title in the table, and trimming them here would fail
    // the comparison.
    EXPECT_EQ(court.title(grade(4), Sex::Female), "Senior Attendant  ");
    EXPECT_EQ(court.title(grade(16), Sex::Male), "Secretariat Director ");
    EXPECT_EQ(court.title(grade(19), Sex::Male), "Emperor");
    EXPECT_EQ(court.title(grade(20), Sex::Female), std::nullopt);
    EXPECT_EQ(court.grade(grade(19))->grade_property, (AttrValueList{{AttrId::HpMax, 4000}}));
    EXPECT_EQ(court.grade(grade(19))->rank_title, CsvIdList<TitleId>{TitleId{50055}});
    EXPECT_EQ(court.fullTenure(grade(18)), 1800);
    // Grade 18 has 100 points for its number, as grade 6 does with 600. The throne breaks this
    // pattern with 2000 instead of 1900.
    EXPECT_EQ(court.fullTenure(grade(19)), 2000);
}

TEST_F(OfficialDataTest, ChallengesPayCopperAndTheBuffDoublesIt) {
    EXPECT_EQ(court.challengePay(grade(1), true), items("{10000,300}"));
    // A lost challenge at grade 13 pays 17530, and the buff doubles it to 35060.
    EXPECT_EQ(court.challengePay(grade(13), false, true), items("{10000,35060}"));
    EXPECT_EQ(court.challengePay(grade(0), true), std::nullopt);
}

TEST_F(OfficialDataTest, TheSalaryFallsByItsStepToItsLowest) {
    EXPECT_EQ(court.salaryAfter(grade(1), 0), 1500);
    EXPECT_EQ(court.salaryAfter(grade(1), 1), 1000);
    // The first step already leads from 1500 down to the lowest salary of 1000, so further steps
    // change nothing.
    EXPECT_EQ(court.salaryAfter(grade(1), 5), 1000);
    EXPECT_EQ(court.salaryAfter(grade(19), 2), 1'160'000);
    EXPECT_EQ(court.salaryAfter(grade(2), -1), 1500);
    EXPECT_EQ(court.salaryAfter(grade(21), 0), std::nullopt);
}

TEST_F(OfficialDataTest, TheRowRulesAreChecked) {
    // The Copper amounts hang together: 8490 is a quarter of the 33960 paid for a win, and 19810
    // is 17530 + 2280, one grade further. Changing a single one therefore breaks a relation.
    expectFindings<OfficialData>({
        {"official_base", "req_grade = 4,", "req_grade = 3,", "a grade is taken from the one below it"},
        {"official_base", "subject_id = 10003", "subject_id = 10004", "subjects 10001 to 10006"},
        {"official_base", "\"50007,50008,50009\"", "\"50007,50008\"", "three titles"},
        {"official_abolish", "cost_score = 61", "cost_score = 60", "a Demote takes 60 points"},
        {"official_salary", "max_salary = 1500", "max_salary = 1600", "one and a half times"},
        {"official_reward", "\"{10000,300}\"", "\"{10001,300}\"", "Copper alone"},
        {"official_reward", "\"{10000,8490}\"", "\"{10000,8480}\"", "a quarter of a won one"},
        {"official_reward", "\"{10000,19810}\"", "\"{10000,19800}\"", "2280 more a grade"},
        {"official_job_score", "grade = 19,", "grade = 20,", "the rows count up by one"},
    });
}

}  // namespace
}  // namespace palace
