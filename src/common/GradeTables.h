// The tables that hold one row for each court grade, row g being grade g: the court's own tables and the palace's
// daily counts. One shape serves each kind, whatever its columns are called.
#pragma once

#include <optional>
#include <string_view>

#include "common/Ids.h"
#include "common/table/Findings.h"
#include "common/table/Rows.h"

namespace palace {

inline constexpr OfficialGrade lowestGrade{1};
inline constexpr OfficialGrade highestGrade{19};  // the throne
inline constexpr int gradeCount = 19;

/// A table of one row per grade, whose grade is the member `Grade`.
template <class Row, auto Grade>
class GradeTable {
public:
    explicit GradeTable(TableStore& tables) : rows_(tables) {}
    GradeTable(TableStore& tables, std::string_view table, const ColumnAliases& aliases = {})
        : rows_(tables, table, aliases) {}

    /// Null for a grade without a row.
    const Row* row(OfficialGrade grade) const { return rows_.find(grade); }

    const Rows<Row, Grade>& rows() const { return rows_; }
    const Row* begin() const { return rows_.begin(); }
    const Row* end() const { return rows_.end(); }

    /// Grades 1 to 19 in their order, so that row g is grade g.
    void check(Findings& findings) const {
        findings.expect(rows_.size() == gradeCount, rows_, "expected one row for each of the ", gradeCount,
                        " grades, found ", rows_.size());
        findings.expectCounting(rows_, Grade, raw(lowestGrade));
    }

private:
    Rows<Row, Grade> rows_;
};

/// A row of a palace count table: how many times a day a holder of the grade may carry out one affair. Each table
/// names the count after its affair (`poison_count`, `challenge_count`); some add a column, which derives from this.
struct GradeCount {
    OfficialGrade offcial_grade;
    int count;

    PALACE_COLUMNS(offcial_grade, count)
};

/// A count table, given its count column's name.
template <class Row = GradeCount>
class GradeCounts : public GradeTable<Row, &GradeCount::offcial_grade> {
public:
    GradeCounts(TableStore& tables, std::string_view table, std::string_view countColumn)
        : GradeTable<Row, &GradeCount::offcial_grade>(tables, table, {{"count", countColumn}}) {}

    /// None for a grade without a row; 0 allows nothing.
    std::optional<int> count(OfficialGrade grade) const {
        const Row* found = this->row(grade);
        return found ? std::optional(found->count) : std::nullopt;
    }
};

}  // namespace palace
