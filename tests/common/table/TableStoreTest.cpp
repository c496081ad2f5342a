/*
 * Checks which file a TableStore reads for a language, what stores and threads share, and what
 * happens to faults and odd names. Sharing is tested by comparing addresses: two answers are the
 * same table if they are the same object. The folders are made up in memory, apart from the last
 * test, which asks the shipped tables.
 */
#include "common/Parallel.h"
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
    // The English set has no `lone`, so the default one is borrowed, and it is the same object
    // that naming the default set gives.
    EXPECT_EQ(&english.table("lone"), &english.table(TableSet::Default, "lone"));
    // Naming a set switches the borrowing off: a table it lacks is an error.
    EXPECT_EQ(errorOf([&] { english.table(TableSet::English, "lone"); }),
              "src/data/en/lone:1:1: there is no such file");
}

// Has no table name of its own, because the tests decode tables of several names with it and pass
// the name along.
struct Entry {
    int id;
    std::string_view name;

    PALACE_COLUMNS(id, name)
};

TEST(TableStore, ThreadsThatAskTogetherShareWhatOneOfThemMade) {
    ContentFolder folder;
    for (int table = 0; table < 8; ++table) {
        std::string rows;
        // The comma leads from the second row on, since a comma after the last row would be
        // refused.
        for (int id = 1; id <= 300; ++id)
            rows += concat(id > 1 ? "        ,[" : "        [", id, "]={id = ", id, R"(, name = "Jade"})", '\n');
        folder.put(concat("src/data/en/entries", table), tableText(concat("entries", table), rows));
    }
    TableStore tables(folder);
    std::vector<const ConfigTable*> read(64);
    std::vector<const DecodedTable*> decoded(64);
    // 64 pieces share 8 names, so pieces 3, 11, 19 and so on ask for the same table. Each piece
    // writes to its own slot, which needs no lock.
    inParallel(read.size(), [&](std::size_t piece) {
        const std::string name = concat("entries", piece % 8);
        read[piece] = &tables.table(name);
        decoded[piece] = &tables.decode(name, schemaOf<Entry>(), {});
    });
    for (std::size_t piece = 8; piece < read.size(); ++piece) {
        EXPECT_EQ(read[piece], read[piece % 8]);
        EXPECT_EQ(decoded[piece], decoded[piece % 8]);
    }
    EXPECT_EQ(read[3]->rowByKey(300)->string("name"), "Jade");
}

TEST(TableStore, ASiblingOfAnotherLanguageSharesWhatBothReadAndKeepsItsOwnDecodedTables) {
    ContentFolder folder;
    const std::string rows = "        {id = 1, name = \"Jade\"}\n";
    for (const char* path : {"src/data/twin", "src/data/en/twin", "src/data/en/lone"})
        folder.put(path, tableText(std::string_view(path).substr(std::string_view(path).rfind('/') + 1), rows));
    TableStore english(folder, Language::English, OnDamage::Collect);
    // Built from the other store, not from the folder; this is what lets the two share.
    TableStore chinese(english, Language::Chinese);

    // Both languages end at the same file for `lone`, whereas `twin` exists in both sets and each
    // language takes its own.
    EXPECT_EQ(&english.table("lone"), &chinese.table("lone"));
    EXPECT_NE(&english.table("twin"), &chinese.table("twin"));
    EXPECT_EQ(chinese.table("twin").set(), TableSet::Default);
    const DecodedTable& lone = chinese.decode("lone", schemaOf<Entry>(), {});
    // Decoding through one store does not enter the table in the other's list. When English asks,
    // it gets the decoded table that exists already, and only then lists it.
    EXPECT_TRUE(english.decodedTables().empty()) << "until English decodes a table itself";
    EXPECT_EQ(&english.decode("lone", schemaOf<Entry>(), {}), &lone);
    EXPECT_NE(&english.decode("twin", schemaOf<Entry>(), {}), &chinese.decode("twin", schemaOf<Entry>(), {}));
    EXPECT_EQ(english.decodedTables().size(), 2U);
}

TEST(TableStore, ReadingAheadCountsTheBytesAndLeavesFaultsForWhoeverAsks) {
    ContentFolder folder;
    folder.put("src/data/en/sound", tableText("sound", "        [1]={id = 1}\n"));
    folder.put("src/data/en/broken", "local com_tab = {");
    TableStore tables(folder);
    ReadProgress progress;
    const std::vector<std::string> names = tableNames(folder);
    tables.readAhead(names, &progress);

    EXPECT_EQ(names, (std::vector<std::string>{"broken", "sound"}));
    EXPECT_EQ(progress.total, folder.size("src/data/en/sound") + folder.size("src/data/en/broken"));
    // The broken file counts as done too; its error is kept back until `table` is called for it.
    EXPECT_EQ(progress.done, progress.total);
    EXPECT_FALSE(tables.wasRequested("src/data/en/sound")) << "until a row type asks for it";
    EXPECT_EQ(tables.table("sound").rowCount(), 1U);
    EXPECT_EQ(errorOf([&] { tables.table("broken"); }),
              "src/data/en/broken:1:18: expected a string, found the end of the text");
}

TEST(TableStore, RefusesNamesThatCouldLeaveTheirFolder) {
    TableStore& tables = shippedTables();
    // A table's name is a bare name, so even a language folder in front is refused. A module's
    // path may have folders, but no "..", no leading slash, no empty step and no backslash.
    for (std::string_view name : {"../../CMakeLists.txt", "en/item_base", "/etc/passwd", ""})
        EXPECT_THAT(errorOf([&] { tables.table(name); }), HasSubstr("not a table's name")) << name;
    for (std::string_view path : {"res/../../x", "/etc/passwd", "res//x", "res\\..\\x", ""})
        EXPECT_THAT(errorOf([&] { tables.module(path); }), HasSubstr("not a path inside")) << path;
}

}  // namespace
}  // namespace palace
