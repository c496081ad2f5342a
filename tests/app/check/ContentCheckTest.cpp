#include "app/check/ContentCheck.h"
#include "support/Content.h"

namespace palace {
namespace {

using testing::HasSubstr;
using testing::StartsWith;
using testing::UnorderedElementsAre;

TEST(ContentCheck, ReportsEveryFaultOnceAndNoneOfTheirConsequences) {
    ContentFolder folder = editedContent("item_get_assets", "item_51008", "item_99999");
    folder.put("src/data/attr_fight_ratio", tableText("attr_fight_ratio", R"({attr = 15, ratio = "0,2"})"));
    folder.put("src/data/attr_slots_attr_slots_max", "local com_tab = {");
    folder.put("src/data/en/stray", tableText("stray", ""));

    EXPECT_THAT(checkContent(folder),
                UnorderedElementsAre(StartsWith("src/data/attr_fight_ratio:3:9: attr: expected a number from 1 to 14"),
                                     StartsWith("src/data/attr_fight_ratio:3:21: ratio: expected a decimal number"),
                                     StartsWith("src/data/attr_slots_attr_slots_max:1:18: expected a string"),
                                     HasSubstr("param: ItemId 99999 has no row"),
                                     "src/data/en/stray:1:1: no row type declares this module"));
}

TEST(ContentCheck, AShapeNeedsAPieceWithAnOffset) {
    EXPECT_THAT(checkContent(editedContent("npc_story_npc", "shapeId = 10001", "shapeId = 7")),
                testing::ElementsAre(HasSubstr("shapeId: ShapeId 7 has no offset for npc/7/npc_1.png")));
}

TEST(ContentCheck, AGradeConditionNamesACourtGrade) {
    EXPECT_THAT(checkContent(editedContent("activate_base", "\"gradeup_2\"", "\"gradeup_20\"")),
                testing::Contains(HasSubstr("cond2: OfficialGrade 20 has no row")));
}

TEST(ContentCheck, AnEmptyFolderLacksEveryTable) {
    EXPECT_THAT(checkContent(ContentFolder()), testing::Contains("src/data/en/item_base:1:1: there is no such file"));
}

}  // namespace
}  // namespace palace
