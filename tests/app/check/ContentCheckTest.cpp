/*
 * Plants faults in game content and compares the findings that the check returns. A finding is one
 * string of path, line, column and message, parted by colons, so the expectations hold the place
 * as well as the words. Most tests change a few texts of the shipped content, and those that list
 * the findings in full rely on that content having none of its own. The others start from an empty
 * folder or from odd things on the disk.
 */
#include <sys/stat.h>

#include <fstream>

#include "app/check/ContentCheck.h"
#include "support/Content.h"
#include "support/ScratchFolder.h"

namespace palace {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using testing::UnorderedElementsAre;

TEST(ContentCheck, ReportsEveryFaultOnceAndNoneOfTheirConsequences) {
    ContentFolder folder = editedContent("item_get_assets", "item_51008", "item_99999");
    // Two faults in one row give two findings, each with its own column: 15 is above the range of
    // 1 to 14, and the ratio has a comma where a decimal point belongs.
    folder.put("src/data/attr_fight_ratio", tableText("attr_fight_ratio", R"({attr = 15, ratio = "0,2"})"));
    // The text is 17 characters long and breaks off inside the table, so its fault lies at column
    // 18, just past the end.
    folder.put("src/data/attr_slots_attr_slots_max", "local com_tab = {");
    folder.put("src/data/en/stray", tableText("stray", ""));

    // The matcher allows no finding beyond these five, so a table that cannot be read must not
    // lead to more findings in the tables that refer to it.
    EXPECT_THAT(checkContent(folder),
                UnorderedElementsAre(StartsWith("src/data/attr_fight_ratio:3:9: attr: expected a number from 1 to 14"),
                                     StartsWith("src/data/attr_fight_ratio:3:21: ratio: expected a decimal number"),
                                     StartsWith("src/data/attr_slots_attr_slots_max:1:18: expected a string"),
                                     HasSubstr("param: ItemId 99999 has no row"),
                                     "src/data/en/stray:1:1: no row type declares this module"));
}

TEST(ContentCheck, FindsTheSameInEveryRunInTheOrderOfTheirPlaces) {
    ContentFolder folder = editedContent("item_get_assets", "item_51008", "item_99999");
    // Replaces the first match of `from`, which has to occur in the table, since
    // std::string::replace throws when given npos. It starts from the shipped text each time, so a
    // second edit of the same table would undo the first.
    const auto edit = [&](std::string_view table, std::string_view from, std::string_view to) {
        const ModuleText& module = shippedTables().table(table).module();
        std::string text = module.text();
        folder.put(module.path(), text.replace(text.find(from), from.size(), to));
    };
    edit("official_base", "50001,50002,50003", "50001,59999,50003");
    edit("npc_story_npc", "shapeId = 10001", "shapeId = 7");
    folder.put("src/data/attr_fight_ratio", tableText("attr_fight_ratio", R"({attr = 15, ratio = "0,2"})"));

    const std::vector<std::string> first = checkContent(folder);
    ASSERT_GE(first.size(), 5U);
    const auto placeOf = [](const std::string& finding) {
        const auto parts = split(finding, ':');
        return std::tuple(std::string(parts[0]), parseInteger(parts[1]), parseInteger(parts[2]));
    };
    EXPECT_TRUE(std::ranges::is_sorted(first, {}, placeOf));
    // The sort check lets findings of one place stand in either order. Comparing the whole lists
    // holds that order too.
    for (int run = 0; run < 2; ++run) EXPECT_EQ(checkContent(folder), first);
}

TEST(ContentCheck, AShapeNeedsAPieceWithAnOffset) {
    EXPECT_THAT(checkContent(editedContent("npc_story_npc", "shapeId = 10001", "shapeId = 7")),
                testing::ElementsAre(HasSubstr("shapeId: ShapeId 7 has no offset for npc/7/npc_1.png")));
}

TEST(ContentCheck, AGradeConditionNamesACourtGrade) {
    EXPECT_THAT(checkContent(editedContent("activate_base", "\"gradeup_2\"", "\"gradeup_20\"")),
                testing::Contains(HasSubstr("cond2: OfficialGrade 20 has no row")));
}

TEST(ContentCheck, AFindingAboutOneElementOfAListCellHasTheCellsPlace) {
    // Titles go up by three a grade. The row of grade 2 begins with 50004, so once it is
    // relabelled as grade 0 it is expected to begin two grades lower, at 49998.
    const struct {
        std::string_view from, to, finding;
    } cases[] = {
        {"50001,50002,50003", "50001,59999,50003", "rank_title: expected 50002, found 59999"},
        {"{grade = 2,", "{grade = 0,", "rank_title: expected 49998, found 50004"},
    };
    for (const auto& [from, to, finding] : cases)
        EXPECT_THAT(checkContent(editedContent("official_base", from, to)),
                    Contains(AllOf(StartsWith("src/data/en/official_base:"), HasSubstr(finding))))
            << to;
}

TEST(ContentCheck, AnEmptyFolderLacksEveryTableAndEveryShaderStage) {
    const auto findings = checkContent(ContentFolder());
    EXPECT_THAT(findings, Contains("src/data/en/item_base:1:1: there is no such file"));
    EXPECT_THAT(findings, Contains("res/shader/HueChange_vert:1:1: there is no such file"));
    EXPECT_THAT(findings, Contains("res/shader/UI_OutLine_frag:1:1: there is no such file"));
}

TEST(ContentCheck, WhatStandsInATablesPlaceIsNamedAndTheCheckGoesOn) {
    const ScratchFolder scratch;
    const auto tables = scratch.path() / "src/data/en";
    std::filesystem::create_directories(tables / "hero_base");
    // The target is relative to the link's own folder, so the link names itself and can never be
    // resolved.
    std::filesystem::create_symlink("item_base", tables / "item_base");
    std::filesystem::create_symlink("/dev/null", tables / "npc_base");
    // Opening a FIFO to read waits for a writer, and here none comes, so the check has to learn
    // the file's kind before it opens it.
    ASSERT_EQ(::mkfifo((tables / "buff_base").c_str(), 0600), 0);

    const auto findings = checkContent(ContentFolder(scratch.path()));
    EXPECT_THAT(findings, Contains("src/data/en/item_base:1:1: a link that leads round in a circle, never to a file"));
    EXPECT_THAT(findings, Contains("src/data/en/hero_base:1:1: a folder, where a file should be"));
    EXPECT_THAT(findings, Contains("src/data/en/buff_base:1:1: a FIFO, where a file should be"));
    EXPECT_THAT(findings, Contains("src/data/en/npc_base:1:1: a device, where a file should be"));
    EXPECT_THAT(findings, Contains("src/data/en/fashion_base:1:1: there is no such file"));
}

TEST(ContentCheck, OneDamagedShapeModuleLeavesTheOthersDeclared) {
    // `sound` only names a neighbouring module in a failure's message. That the neighbour is still
    // declared shows in there being just one finding, with none from tables that use its shapes.
    for (const auto& [damaged, sound] : {std::pair{"res/shape/effect/effect_ext_data", "res/shape/horse_ext_data"},
                                         {"res/shape/fashion_shape_offset", "res/shape/fashion_rgba8888"}}) {
        ContentFolder folder = shippedContent();
        folder.put(damaged, "local broken = {");
        EXPECT_THAT(checkContent(folder),
                    UnorderedElementsAre(concat(damaged, ":1:17: expected a value, found the end of the text")))
            << sound;
    }
}

TEST(ContentCheck, EveryShaderStageIsThereAndIsText) {
    ContentFolder folder = shippedContent();
    folder.put("res/shader/HueChange_vert", "\r\n  \n");
    folder.put("res/shader/HueChange_frag", "void main() {}\n\x01");
    folder.put("res/shader/UI_Gray_frag", "void main() { \xC0\x80 }");
    EXPECT_THAT(checkContent(folder),
                UnorderedElementsAre("res/shader/HueChange_vert:1:1: the stage holds no source",
                                     "res/shader/HueChange_frag:2:1: the stage holds the byte 1",
                                     "res/shader/UI_Gray_frag:1:15: the stage is not UTF-8 text"));
}

TEST(ContentCheck, AMessageShowsTheContentsControlBytesEscaped) {
    // The byte 1b is 27 in decimal, which is how the message has to show it. Printed raw, it would
    // begin a colour sequence on a terminal, so the second expectation wants it in none of the
    // findings.
    const auto findings = checkContent(editedContent("item_get_assets", "\"item_51008\"", "\"item_51\x1b[31m008\""));
    EXPECT_THAT(findings, Contains(HasSubstr(R"(param: expected a whole number, found "51\27[31m008")")));
    EXPECT_THAT(findings, Not(Contains(HasSubstr("\x1b"))));
}

}  // namespace
}  // namespace palace
