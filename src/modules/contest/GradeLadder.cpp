/*
 * Serves a contest's ladder of grades from two tables whose names the constructor receives, so
 * that several contests can share the code. It finds the grade for a score and draws a subject for
 * a grade.
 */
#include "modules/contest/GradeLadder.h"

#include "common/Bands.h"
#include "common/table/Findings.h"

namespace palace {

GradeLadder::GradeLadder(TableStore& tables, std::string_view gradeTable, std::string_view buyCountTable)
    : grades_(tables, gradeTable), buyCounts_(tables, buyCountTable) {}

const LadderGrade* GradeLadder::gradeReached(std::int64_t score) const {
    return highestReached(grades_, &LadderGrade::score, score);
}

std::optional<SubjectId> GradeLadder::drawSubject(int id, RandomSource& random) const {
    const LadderGrade* row = grade(id);
    // An unknown grade draws nothing and leaves the random source unused.
    const SubjectId* drawn = row ? drawAny(row->subject_ids, random) : nullptr;
    return drawn ? std::optional(*drawn) : std::nullopt;
}

void GradeLadder::check(Findings& findings) const {
    findings.expectCounting(grades_, &LadderGrade::id, 1);
    // Scores must rise strictly, so no two grades share one, while the purchase counts below may
    // stay level.
    findings.expectOrdered(grades_, &LadderGrade::score, std::less{}, "must rise with the grade");
    for (const LadderGrade& row : grades_)
        findings.expect(!row.subject_ids.empty() && std::ranges::is_sorted(row.subject_ids), row.subject_ids,
                        "a grade needs subjects, in ascending order");

    findings.expectCounting(buyCounts_, &LadderBuyCount::lev, 0);
    // As the levels count up from 0 without gaps, finding the highest one shows that all below it
    // are there.
    findings.expect(buyCounts_.contains(highestVipLevel), buyCounts_, "expected a row for every VIP level");
    findings.expectOrdered(buyCounts_, &LadderBuyCount::count, std::less_equal{}, "must not fall with the VIP level");
}

}  // namespace palace
