// The shape that the Finery Banquet and the make-up contest share: twelve grades, each with a pool of subjects, and a
// number of purchases for each VIP level.
#pragma once

#include <span>

#include "common/Random.h"
#include "common/forms/CsvIdList.h"
#include "common/table/Rows.h"

namespace palace {

struct LadderGrade {
    int id;
    std::string_view name;
    int score;  // at which the grade begins
    CsvIdList<SubjectId> subject_ids;

    PALACE_COLUMNS(id, name, score, subject_ids)
};

struct LadderBuyCount {
    VipLevel lev;
    int count;

    PALACE_COLUMNS(lev, count)
};

class GradeLadder {
public:
    GradeLadder(TableStore& tables, std::string_view gradeTable, std::string_view buyCountTable);

    std::span<const LadderGrade> grades() const { return grades_.all(); }
    const LadderGrade* grade(int id) const { return grades_.find(id); }

    /// Null below the first threshold.
    const LadderGrade* gradeReached(std::int64_t score) const;

    /// Any subject of the grade's pool, each as likely as any other.
    std::optional<SubjectId> drawSubject(int grade, RandomSource& random) const;

    std::optional<int> purchasesAllowed(VipLevel vip) const { return buyCounts_.value(&LadderBuyCount::count, vip); }

    void check(Findings& findings) const;

private:
    Rows<LadderGrade, &LadderGrade::id> grades_;
    Rows<LadderBuyCount, &LadderBuyCount::lev> buyCounts_;
};

}  // namespace palace
