// The nineteen court grades: what it takes to reach each, its titles, bonus, tenure, pay and salary, and what a Demote
// between two grades costs its target.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "common/Bag.h"
#include "common/GradeTables.h"
#include "common/forms/AttrValueList.h"
#include "common/forms/CsvIdList.h"

namespace palace {

/// How a grade is won: grades 1 to 12 in an exam that scores the player's finery, 13 to 19 in the Official Rank
/// Assessment.
enum class GradeExam { LowerFinery = 1, HigherFinery = 2, Assessment = 3 };
constexpr CodeRange codeRange(GradeExam) {
    return {1, 3};
}

struct OfficialBase {
    static constexpr std::string_view table = "official_base";
    OfficialGrade grade;
    RoleLevel req_lev;
    OfficialGrade req_grade;  // 0 for grade 1
    int clique;
    int signup_num;  // the assessment's places: the sign-ups,
    int enroll_num;  // those admitted,
    int job_num;     // and the posts
    ItemCountList signup_cost;
    GradeExam exam_type;
    SubjectId subject_id;  // 0 for the grades of the assessment
    int promote_count;
    int king_guild_count;
    int palace_feast_count;
    std::string_view male_title;
    std::string_view female_title;
    AttrValueList grade_property;
    CsvIdList<TitleId> rank_title;

    static constexpr auto defines = &OfficialBase::grade;
    PALACE_COLUMNS(grade, req_lev, req_grade, clique, signup_num, enroll_num, job_num, signup_cost, exam_type,
                   subject_id, promote_count, king_guild_count, palace_feast_count, male_title, female_title,
                   grade_property, rank_title)
};

struct OfficialJobScore {
    static constexpr std::string_view table = "official_job_score";

    OfficialGrade grade;
    int score;  // the tenure points of a holder at the start

    PALACE_COLUMNS(grade, score)
};

struct OfficialAbolish {
    static constexpr std::string_view table = "official_abolish";

    OfficialGrade grade;  // the initiator's
    OfficialGrade target;
    int cost_score;  // tenure points that a won Demote takes from the target

    PALACE_COLUMNS(grade, target, cost_score)
};

struct OfficialReward {
    static constexpr std::string_view table = "official_reward";

    OfficialGrade grade;  // the player's own
    ItemCountList challenge_success;
    ItemCountList challenge_fail;
    ItemCountList abolish_success;
    ItemCountList abolish_fail;

    PALACE_COLUMNS(grade, challenge_success, challenge_fail, abolish_success, abolish_fail)
};

struct OfficialSalary {
    static constexpr std::string_view table = "official_salary";

    OfficialGrade grade;
    int max_salary;
    int reduce;  // the step by which the salary falls
    int min_salary;

    PALACE_COLUMNS(grade, max_salary, reduce, min_salary)
};

/// Where a player stands at court.
struct CourtStanding {
    OfficialGrade grade{};  // 0 before the first grade
    RoleLevel level = 1;
};

/// What a Demote does once its battle is fought.
struct DemoteOutcome {
    ItemCountList initiatorPay;
    OfficialGrade targetGrade;  // one lower once the tenure points run out
    int targetTenure = 0;       // the new grade's full count after a fall

    bool operator==(const DemoteOutcome&) const = default;
};

class OfficialData {
public:
    explicit OfficialData(TableStore& tables);

    const OfficialBase* grade(OfficialGrade grade) const { return grades_.row(grade); }
    std::span<const OfficialBase> grades() const { return grades_.rows().all(); }
    const OfficialReward* reward(OfficialGrade grade) const { return rewards_.row(grade); }
    const OfficialSalary* salary(OfficialGrade grade) const { return salaries_.row(grade); }

    /// The tenure points of a holder of the grade when the count is full.
    std::optional<int> fullTenure(OfficialGrade grade) const;

    /// Tenure points that a won Demote takes from its target; none between equal grades or below grade 6.
    std::optional<int> demoteCost(OfficialGrade initiator, OfficialGrade target) const;

    /// `female_title` for `Sex` 0, `male_title` for 1, blanks kept.
    std::optional<std::string_view> title(OfficialGrade grade, Sex sex) const;

    /// Whether the player may take the grade: holding the grade before it, at the level it needs.
    Result<> mayTake(OfficialGrade grade, const CourtStanding& player) const;

    /// The sign-up for the grade's exam, which costs its `signup_cost`.
    Result<Exchange> signUp(OfficialGrade grade, const CourtStanding& player, const Bag& bag) const;

    /// A fought Demote of a target who has `targetTenure` points left. Tenure points never fall below 0, and a
    /// target at 0 falls one grade and starts again with that grade's full count.
    Result<DemoteOutcome> demote(OfficialGrade initiator, OfficialGrade target, int targetTenure, bool won) const;

    /// The Copper of an officialdom challenge, doubled while the player bears the buff that says so.
    std::optional<ItemCountList> challengePay(OfficialGrade grade, bool won, bool copperDoubled = false) const;

    /// The salary after it has been lowered so many steps from the highest; never below the lowest.
    std::optional<int> salaryAfter(OfficialGrade grade, int reductions) const;

    void check(Findings& findings) const;

private:
    void checkGrades(Findings& findings) const;
    void checkDemotions(Findings& findings) const;
    void checkPay(Findings& findings) const;

    GradeTable<OfficialBase, &OfficialBase::grade> grades_;
    GradeTable<OfficialJobScore, &OfficialJobScore::grade> tenure_;
    GradeTable<OfficialReward, &OfficialReward::grade> rewards_;
    GradeTable<OfficialSalary, &OfficialSalary::grade> salaries_;
    Rows<OfficialAbolish, &OfficialAbolish::grade, &OfficialAbolish::target> demotions_;
};

}  // namespace palace
