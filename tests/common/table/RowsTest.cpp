/*
 * Decodes rows of a small table into the struct Step and checks how they are found, how they are
 * grouped and how damage is reported. `stepsOf` puts the rows where a TableStore looks for the
 * table that Step names; Rows and RowGroups then take the decoded rows from that store. CellCheck
 * and Findings work on tables already decoded, so the tests build `steps` before they collect
 * findings.
 */
#include "common/table/CellCheck.h"
#include "common/table/Rows.h"
#include "support/Content.h"

namespace palace {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

struct Step {
    static constexpr std::string_view table = "step";

    ItemId id;
    Quality quality;
    ItemCountList cost;
    // The underscore keeps the name clear of the C++ keyword; the column is called `default`. A 0
    // in the column is read as no hero.
    std::optional<HeroId> default_;

    // Runs for a row while the table is decoded; `reject` becomes an error at the row's start, as
    // in "3:1: an unlucky id".
    void validate() const {
        if (id == ItemId{13}) reject("an unlucky id");
    }

    // Makes this table the home of ItemId: an id used in a list elsewhere has a row if some Step
    // has it as its `id`.
    static constexpr auto defines = &Step::id;
    PALACE_COLUMNS(id, quality, cost, default_)
};

using Steps = Rows<Step, &Step::id, &Step::quality>;

ContentFolder stepsOf(std::string_view rows) {
    ContentFolder folder;
    folder.put("src/data/step", tableText("step", rows));
    return folder;
}

TEST(Rows, BindsByNameAndFindsByWholeKeyOrByItsStart) {
    TableStore tables(stepsOf(R"({cost = "{1,4}", quality = 3, id = 2, default = 0},
                                 {cost = "", quality = 1, id = 1, default = 7},
                                 {cost = "", quality = 2, id = 2, default = 0})"));
    const Steps steps(tables);
    EXPECT_EQ(steps.find(ItemId{2}, Quality::Epic)->cost, items("{1,4}"));
    EXPECT_EQ(steps.find(ItemId{1}, Quality::Epic), nullptr);
    EXPECT_EQ(steps[0].default_, std::nullopt);
    EXPECT_EQ(steps[1].default_, HeroId{7});
    // The Epic row is written first, yet the group gives Rare before Epic: groups follow the key,
    // while `steps[0]` still means the first row as written.
    EXPECT_THAT(steps.group(ItemId{2}),
                ElementsAre(Field(&Step::quality, Quality::Rare), Field(&Step::quality, Quality::Epic)));

    const RowGroups<Step, &Step::id> asWritten(tables);
    EXPECT_EQ(asWritten.group(ItemId{2}).first(), &steps[0]) << "the rows are decoded once, and shared";
}

TEST(Rows, AnAliasBindsAMemberToAnotherColumn) {
    TableStore tables(stepsOf(R"({id = 1, quality = 1, price = "{1,2}", default = 0})"));
    // The pair reads member, then column: `cost` is filled from `price`.
    EXPECT_EQ(Steps(tables, "step", {{"cost", "price"}})[0].cost, items("{1,2}"));
}

TEST(Rows, ADamagedTableThrowsWithPlaceAndField) {
    // A fault inside a cell is placed at the start of its value, so the missing brace in "{1,2" is
    // reported at 3:30, where the string begins. A missing column has no cell and points at the
    // row. The last case repeats the whole key, id and quality.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({id = 1, quality = 1, cost = "{1,2", default = 0})", "3:30: cost: expected '}', found the end of the text"},
        {R"({id = 2147483648, quality = 1, cost = "", default = 0})",
         "3:7: id: expected a number from -2147483648 to 2147483647, found 2147483648"},
        {R"({id = 1, quality = 6, cost = "", default = 0})", "3:20: quality: expected a number from 0 to 5, found 6"},
        {R"({id = 1, quality = 1, cost = 0, default = 0})", "3:30: cost: expected a column of strings"},
        {R"({id = 1, quality = 1, cost = ""})", "3:1: default: the column is missing"},
        {R"({id = 1, quality = 1, cost = "", default = 0, x = 1})", "3:51: x: unknown column"},
        {R"({id = 13, quality = 1, cost = "", default = 0})", "3:1: an unlucky id"},
        {"{id = 1, quality = 1, cost = \"\", default = 0},\n{id = 1, quality = 1, cost = \"\", default = 0}",
         "4:1: an earlier row has the same key"},
    };
    for (const auto& [rows, error] : cases) {
        TableStore tables(stepsOf(rows));
        EXPECT_EQ(errorOf([&] { Steps{tables}; }), concat("src/data/step:", error));
    }
}

TEST(CellCheck, FindsIdsWithoutRowsAndFlawedLists) {
    TableStore tables(stepsOf(R"({id = 1, quality = 1, cost = "{1,0},{2,5},{3,5}", default = 7})"));
    const Steps steps(tables);
    Findings findings(tables);
    // Lets `cost` name the ids from 3 to 3 without a row, so {3,5} passes; {2,5} is still
    // reported, and {1,0} has a row but a count of 0.
    const DanglingIds allowed[] = {{"step", "cost", 3, 3, "on purpose"}};
    checkCells(tables, allowed, findings);
    EXPECT_THAT(findings.lines(), ElementsAre("src/data/step:3:30: cost: ItemId 2 has no row",
                                              "src/data/step:3:30: cost: the count of item 1 is not positive"));
}

TEST(Findings, PointAtATableARowOrACell) {
    TableStore tables(stepsOf(R"({id = 1, quality = 1, cost = "", default = 0})"));
    const Steps steps(tables);
    Findings findings(tables);
    EXPECT_TRUE(findings.expect(true, steps[0], "unseen"));
    EXPECT_THAT(findings.lines(), IsEmpty());

    findings.expectEqual(steps[0].cost, items("{1,2}"), "a rule");
    findings.report(steps[0], "the row");
    findings.report(steps, "the table");
    // Lines come out by place, not in the order of the reports, which was cell, row, table.
    EXPECT_THAT(findings.lines(), ElementsAre("src/data/step:1:1: the table", "src/data/step:3:1: the row",
                                              R"(src/data/step:3:30: cost: expected "{1,2}", found "": a rule)"));
}

}  // namespace
}  // namespace palace
