#include "common/table/TableStore.h"
#include "support/Content.h"

namespace palace {
namespace {

using testing::HasSubstr;

TEST(TableStore, ALanguageReadsItsOwnSetAndBorrowsWhatItLacks) {
    ContentFolder folder;
    folder.put("src/data/twin", tableText("twin", ""));
    folder.put("src/data/en/twin", tableText("twin", ""));
    folder.put("src/data/lone", tableText("lone", ""));
    TableStore english(folder, Language::English), chinese(folder, Language::Chinese);

    EXPECT_EQ(english.table("twin").set(), TableSet::English);
    EXPECT_EQ(chinese.table("twin").set(), TableSet::Default);
    EXPECT_EQ(&english.table("lone"), &english.table(TableSet::Default, "lone"));
    EXPECT_EQ(errorOf([&] { english.table(TableSet::English, "lone"); }),
              "src/data/en/lone:1:1: there is no such file");
}

TEST(TableStore, RefusesNamesThatCouldLeaveTheirFolder) {
    TableStore& tables = shippedTables();
    for (std::string_view name : {"../../CMakeLists.txt", "en/item_base", "/etc/passwd", ""})
        EXPECT_THAT(errorOf([&] { tables.table(name); }), HasSubstr("not a table's name")) << name;
    for (std::string_view path : {"res/../../x", "/etc/passwd", "res//x", "res\\..\\x", ""})
        EXPECT_THAT(errorOf([&] { tables.module(path); }), HasSubstr("not a path inside")) << path;
}

}  // namespace
}  // namespace palace
