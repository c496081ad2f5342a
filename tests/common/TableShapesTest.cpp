/*
 * Loads small tables written in the tests through a TableStore and reads them by ranking position
 * or official grade. Lookups work even on faulty tables; the faults come out separately, as lines
 * in Findings, when check is called.
 */
#include "common/GradeTables.h"
#include "common/Rankings.h"
#include "support/Content.h"

namespace palace {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Influence : PlacePay {
    int influence;

    PALACE_COLUMNS(rank, reward, influence)
};

// The spelling offcial_grade is also that of the column in the table text below, so both have to
// change together.
struct Tool : GradeCount {
    ItemCountList consume;

    PALACE_COLUMNS(offcial_grade, count, consume)
};

TEST(TableShapes, ARankingPaysByPositionWhateverItsPlaceColumnIsCalled) {
    ContentFolder folder;
    folder.put("src/data/en/war_pay", tableText("war_pay", R"({ranking = 1, reward = "{10007,150}", influence = 5000}
        ,{ranking = 3, reward = "{10007,130}", influence = 3000})"));
    TableStore tables(folder);
    // The pair maps the field rank to the column this table calls "ranking".
    const RankingTable<Influence> pay(tables, "war_pay", {{"rank", "ranking"}});

    EXPECT_EQ(pay.pay(1), items("{10007,150}"));
    // Position 2 is the second row, although its ranking column says 3; the check below reports
    // that gap under the table's own column name.
    EXPECT_EQ(pay.place(2)->influence, 3000);
    EXPECT_EQ(pay.pay(3), std::nullopt);
    EXPECT_EQ(pay.pay(0), std::nullopt);

    Findings findings(tables);
    pay.check(findings);
    EXPECT_THAT(findings.lines(), ElementsAre(HasSubstr("ranking: expected 2, found 3")));
}

TEST(TableShapes, ACountTableNamesItsCountAfterItsAffair) {
    ContentFolder folder;
    folder.put("src/data/en/needles",
               tableText("needles", R"({offcial_grade = 1, needle_count = 10, consume = "{50000,1}"}
        ,{offcial_grade = 2, needle_count = 0, consume = "{50000,1}"})"));
    TableStore tables(folder);
    const GradeCounts<Tool> needles(tables, "needles", "needle_count");

    EXPECT_EQ(needles.count(OfficialGrade{1}), 10);
    // A written 0 is a count, unlike grade 3, which has no row and gives nullopt.
    EXPECT_EQ(needles.count(OfficialGrade{2}), 0);
    EXPECT_EQ(needles.count(OfficialGrade{3}), std::nullopt);
    EXPECT_EQ(needles.row(OfficialGrade{2})->consume, items("{50000,1}"));

    Findings findings(tables);
    needles.check(findings);
    EXPECT_THAT(findings.lines(), ElementsAre(HasSubstr("expected one row for each of the 19 grades, found 2")));
}

}  // namespace
}  // namespace palace
