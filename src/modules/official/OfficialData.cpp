/*
 * Works out what the court grades allow, cost and pay, from four tables with a row per grade and
 * one keyed by initiator and target. Nothing here changes a player: standing, tenure and bag come
 * in as arguments, and the caller applies the exchange or outcome that comes back. Signing up
 * rests on the same test as taking a grade, and a Demote joins the pair's cost, the initiator's
 * pay and the tenure table. The checks hold the tables to the numeric patterns that tie grades,
 * subjects, titles and pay together.
 */
#include "modules/official/OfficialData.h"

#include <algorithm>

#include "common/Assets.h"

namespace palace {
namespace {

/// Grades from which a Demote may be initiated or suffered.
constexpr OfficialGrade lowestDemoteGrade{6};

}  // namespace

OfficialData::OfficialData(TableStore& tables)
    : grades_(tables), tenure_(tables), rewards_(tables), salaries_(tables), demotions_(tables) {}

std::optional<int> OfficialData::fullTenure(OfficialGrade grade) const {
    const OfficialJobScore* row = tenure_.row(grade);
    return row ? std::optional(row->score) : std::nullopt;
}

std::optional<int> OfficialData::demoteCost(OfficialGrade initiator, OfficialGrade target) const {
    return demotions_.value(&OfficialAbolish::cost_score, initiator, target);
}

std::optional<std::string_view> OfficialData::title(OfficialGrade grade, Sex sex) const {
    // `this->` is needed because the parameter `grade` hides the method of that name.
    const OfficialBase* row = this->grade(grade);
    return row ? std::optional(forSex(sex, row->female_title, row->male_title)) : std::nullopt;
}

// The order decides which refusal a player sees. A player of grade 6 asking for grade 5 gets
// AlreadyDone; one of grade 4 asking for grade 6, which requires grade 5, gets GradeTooLow
// whatever the level.
Result<> OfficialData::mayTake(OfficialGrade grade, const CourtStanding& player) const {
    const OfficialBase* row = this->grade(grade);
    if (!row) return Refusal::Unknown;
    if (player.grade >= grade) return Refusal::AlreadyDone;
    if (player.grade != row->req_grade) return Refusal::GradeTooLow;
    if (player.level < row->req_lev) return Refusal::LevelTooLow;
    return Allowed{};
}

Result<Exchange> OfficialData::signUp(OfficialGrade grade, const CourtStanding& player, const Bag& bag) const {
    if (const Result<> allowed = mayTake(grade, player); !allowed) return *allowed.refusal();
    // The row can be dereferenced without a test because `mayTake` has already refused a grade
    // that has none. Only the payment is returned; the grade itself is not granted here.
    return bag.pay(this->grade(grade)->signup_cost);
}

Result<DemoteOutcome> OfficialData::demote(OfficialGrade initiator, OfficialGrade target, int targetTenure,
                                           bool won) const {
    const auto cost = demoteCost(initiator, target);
    const OfficialReward* pay = reward(initiator);
    // The cost is required even for a lost Demote, so a pair without a row is refused before any
    // pay is worked out.
    if (!cost || !pay) return Refusal::Unknown;

    // The outcome starts as a Demote that leaves the target's grade and tenure alone, with a
    // negative tenure raised to 0. A loss returns it as it stands.
    DemoteOutcome outcome{won ? pay->abolish_success : pay->abolish_fail, target, std::max(targetTenure, 0)};
    if (!won) return outcome;
    // With a cost of 62, a target with 100 points keeps 38 and the grade, while one with exactly
    // 62 reaches 0 and goes on to the fall below.
    outcome.targetTenure = std::max(outcome.targetTenure - *cost, 0);
    if (outcome.targetTenure > 0) return outcome;

    // A fall below grade 6 puts the target beyond the reach of Demotes; the grade below still has its own count.
    const OfficialGrade lower = stepped(target, -1);
    // If the lower grade has no tenure row, the target stays in the same grade with 0 points.
    if (const auto full = fullTenure(lower)) {
        outcome.targetGrade = lower;
        outcome.targetTenure = *full;
    }
    return outcome;
}

std::optional<ItemCountList> OfficialData::challengePay(OfficialGrade grade, bool won, bool copperDoubled) const {
    const OfficialReward* row = reward(grade);
    if (!row) return std::nullopt;
    // This is a copy, so doubling the Copper below leaves the table's row untouched. Other items
    // keep their count, and a lost challenge is doubled as well as a won one.
    ItemCountList pay = won ? row->challenge_success : row->challenge_fail;
    if (copperDoubled)
        for (ItemCount& item : pay)
            if (item.id == asset::copper) item.count *= 2;
    return pay;
}

std::optional<int> OfficialData::salaryAfter(OfficialGrade grade, int reductions) const {
    const OfficialSalary* row = salary(grade);
    if (!row) return std::nullopt;
    // The product is taken in 64 bits so that a large number of reductions cannot overflow an int
    // before the lower bound applies. Negative reductions count as none. From 3000 in steps of 100
    // with a lowest of 2000, 4 reductions give 2600, and 15 would give 1500 but yield 2000.
    const std::int64_t lowered = row->max_salary - std::int64_t{std::max(reductions, 0)} * row->reduce;
    return static_cast<int>(std::max<std::int64_t>(lowered, row->min_salary));
}

void OfficialData::check(Findings& findings) const {
    grades_.check(findings);
    tenure_.check(findings);
    rewards_.check(findings);
    salaries_.check(findings);
    checkGrades(findings);
    checkDemotions(findings);
    checkPay(findings);
}

void OfficialData::checkGrades(Findings& findings) const {
    findings.expectOrdered(grades_, &OfficialBase::req_lev, std::less{}, "a higher grade needs a higher level");
    for (const OfficialBase& row : grades_) {
        const int g = raw(row.grade);
        findings.expectEqual(row.req_grade, stepped(row.grade, -1), "a grade is taken from the one below it");

        // The boundaries belong to the lower exam: grade 6 is still LowerFinery and grade 12 still
        // HigherFinery.
        const GradeExam exam = g <= 6    ? GradeExam::LowerFinery
                               : g <= 12 ? GradeExam::HigherFinery
                                         : GradeExam::Assessment;
        findings.expectEqual(row.exam_type, exam, "grades 1 to 6, 7 to 12 and 13 to 19 have their own exams");
        // The subject number restarts with each finery exam: grade 5 scores 10005, grade 7 scores
        // 20001 and grade 12 scores 20006.
        const int subject = exam == GradeExam::LowerFinery    ? 10000 + g
                            : exam == GradeExam::HigherFinery ? 20000 + g - 6
                                                              : 0;
        findings.expectEqual(row.subject_id, SubjectId{subject},
                             "the finery exams score subjects 10001 to 10006 and 20001 to 20006");
        if (exam == GradeExam::Assessment)
            findings.expect(row.signup_num > 0 && row.enroll_num > 0 && row.job_num > 0, row,
                            "a grade of the assessment has sign-up places, admissions and posts");
        else
            findings.expect(row.signup_num == 0 && row.job_num == 0 && row.clique == 0, row,
                            "a grade won in a finery exam has no assessment places, posts or clique amount");

        // The ids are gathered in the order written and compared as a whole list, so a swapped,
        // repeated or extra item is reported too.
        const auto paidIn = [&] {
            std::vector<ItemId> ids;
            for (const ItemCount& item : row.signup_cost) ids.push_back(item.id);
            return ids;
        }();
        const std::vector<ItemId> wanted = g == 1   ? std::vector{asset::copper}
                                           : g == 2 ? std::vector{asset::feat}
                                                    : std::vector{asset::copper, asset::feat};
        findings.expect(paidIn == wanted, row.signup_cost,
                        "grade 1 signs up for Copper, grade 2 for Feat, the others for Copper then Feat");

        // The size is tested first so that an empty list is reported and never indexed.
        findings.expect(row.grade_property.size() == 1 && row.grade_property[0].attr == AttrId::HpMax &&
                            !row.grade_property[0].relative,
                        row.grade_property, "a grade's bonus is flat HP");
        const std::size_t titles = row.grade == highestGrade ? 1 : 3;
        findings.expect(row.rank_title.size() == titles, row.rank_title, "a grade has three titles, the throne one");
        // Three ids are set aside for each grade: grade 1 has 50001 to 50003, grade 2 starts at
        // 50004, and grade 19 has 50055 alone. A new title in the middle would shift the ids of
        // all grades above it.
        for (std::size_t i = 0; i < row.rank_title.size(); ++i)
            findings.expectEqual(row.rank_title[i], TitleId{50001 + 3 * (g - 1) + static_cast<int>(i)},
                                 "each grade's titles follow those of the grade below");
    }
    // These counts may stay equal from one grade to the next, whereas the tenure points below must
    // rise strictly.
    findings.expectOrdered(grades_, &OfficialBase::promote_count, std::less_equal{},
                           "an affair count never falls with the grade");
    findings.expectOrdered(grades_, &OfficialBase::king_guild_count, std::less_equal{},
                           "an affair count never falls with the grade");
    findings.expectOrdered(grades_, &OfficialBase::palace_feast_count, std::less_equal{},
                           "an affair count never falls with the grade");
    findings.expectOrdered(tenure_, &OfficialJobScore::score, std::less{}, "a higher grade has more tenure points");
}

void OfficialData::checkDemotions(Findings& findings) const {
    constexpr int grades = raw(highestGrade) - raw(lowestDemoteGrade) + 1;
    // Grades 6 to 19 are 14 grades, so 14 * 13 = 182 ordered pairs are expected. The count shows
    // that none is missing only together with the row rules below, and if no pair is repeated.
    findings.expect(demotions_.size() == grades * (grades - 1), demotions_,
                    "expected a row for every pair of grades from ", raw(lowestDemoteGrade), " to ", raw(highestGrade));
    // Equal neighbours are allowed because one initiator has a row for each of its targets.
    findings.expectOrdered(demotions_.all(), &OfficialAbolish::grade, std::greater_equal{},
                           "the initiators stand from the highest grade down");
    for (const OfficialAbolish& row : demotions_) {
        findings.expect(row.grade >= lowestDemoteGrade && row.target >= lowestDemoteGrade && row.grade != row.target,
                        row, "a Demote is between two grades of 6 or more that differ");
        // Grade 10 against grade 8 costs 62 points, and grade 8 against grade 10 costs 58.
        findings.expectEqual(row.cost_score, 60 + raw(row.grade) - raw(row.target),
                             "a Demote takes 60 points, more from a lower target and fewer from a higher one");
    }
}

void OfficialData::checkPay(Findings& findings) const {
    // Once each list is known to hold a single Copper entry, the Copper amounts compared below
    // stand for the whole pay.
    for (const OfficialReward& row : rewards_)
        for (const ItemCountList* pay :
             {&row.challenge_success, &row.challenge_fail, &row.abolish_success, &row.abolish_fail})
            findings.expect(pay->size() == 1 && pay->front().id == asset::copper, *pay,
                            "the court pays in Copper alone");

    const auto copper = [](const ItemCountList& pay) { return countOf(pay, asset::copper); };
    // Follows the previous row, so the rules between neighbours rely on the rows standing in
    // ascending grade. It is null for the first row, which has nothing to compare with.
    const OfficialReward* below = nullptr;
    for (const OfficialReward& row : rewards_) {
        const int g = raw(row.grade);
        if (below && g <= 9)
            findings.expect(copper(row.abolish_fail) == copper(below->challenge_fail), row.abolish_fail,
                            "a lost Demote pays what a lost challenge pays a grade lower");
        // Multiplying the smaller amount avoids the rounding of a division, which could hide a
        // remainder.
        if (g >= 11)
            findings.expect(4 * copper(row.abolish_fail) == copper(row.abolish_success), row.abolish_fail,
                            "a lost Demote pays a quarter of a won one");
        // The rules start at 14 because grade 13 is the first row they compare with. The steps
        // agree with the quarter rule above: 1080 / 4 = 270, so changing one means changing the
        // other.
        if (below && g >= 14) {
            findings.expect(copper(row.challenge_fail) - copper(below->challenge_fail) == 2280, row.challenge_fail,
                            "a lost challenge pays 2280 more a grade");
            findings.expect(copper(row.abolish_success) - copper(below->abolish_success) == 1080, row.abolish_success,
                            "a won Demote pays 1080 more a grade");
            findings.expect(copper(row.abolish_fail) - copper(below->abolish_fail) == 270, row.abolish_fail,
                            "a lost Demote pays 270 more a grade");
        }
        below = &row;
    }

    for (const OfficialSalary& row : salaries_) {
        // Cross-multiplied to stay in whole numbers: a highest of 3000 fits a lowest of 2000,
        // since both sides give 6000.
        findings.expect(2 * std::int64_t{row.max_salary} == 3 * std::int64_t{row.min_salary}, row.max_salary,
                        "the highest salary is one and a half times the lowest");
        // Testing `reduce` first keeps the remainder from dividing by zero. Whole steps let
        // `salaryAfter` land exactly on the lowest salary: from 3000 to 2000 by 100 takes 10
        // reductions, with no shortened last step.
        findings.expect(row.reduce > 0 && (row.max_salary - row.min_salary) % row.reduce == 0, row.reduce,
                        "the salary falls from its highest to its lowest in whole steps");
    }
}

}  // namespace palace
