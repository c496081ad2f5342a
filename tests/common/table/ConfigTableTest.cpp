#include "common/table/ConfigTable.h"
#include "support/Content.h"

namespace palace {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

// Reduces rows to their places in the table, so that a search result can be compared with plain
// numbers.
std::vector<std::size_t> positions(const std::vector<ConfigTable::Row>& rows) {
    std::vector<std::size_t> positions;
    for (const auto& row : rows) positions.push_back(row.position());
    return positions;
}

TEST(ConfigTable, FindsKeysInAnyOrderAndKeepsTheWrittenOne) {
    const ConfigTable table("src/data/en/t", tableText("t", R"([7]={id = 7, n = "a"},[0]={id = 0, n = "0.86"})"));
    EXPECT_EQ(table.name(), "t");
    EXPECT_EQ(table.set(), TableSet::English);
    EXPECT_TRUE(table.isKeyed());
    // `row` counts in written order and `rowByKey` goes by the key: row 0 holds key 7 here, and
    // key 0 belongs to the second row.
    EXPECT_EQ(table.row(0).integer(0), 7);
    EXPECT_EQ(table.rowByKey(0)->string("n"), "0.86");
    // An absent key is an ordinary answer that tests false; a column of the wrong type or an
    // unknown name is the caller's mistake and throws.
    EXPECT_FALSE(table.rowByKey(1));
    EXPECT_THROW(table.row(0).integer("n"), std::logic_error);
    EXPECT_THROW(table.row(0).string("missing"), std::logic_error);
}

TEST(ConfigTable, FindsRowsByOneColumnOrAPair) {
    const ConfigTable table("t", tableText("t", R"({a = 2, b = "x"},{a = 1, b = "x"},{a = 2, b = "y"})"));
    EXPECT_THAT(positions(table.rowsWhere({{"a", 2}})), ElementsAre(0, 2));
    EXPECT_THAT(positions(table.rowsWhere({{"b", "x"}, {"a", 1}})), ElementsAre(1));
    EXPECT_TRUE(table.rowsWhere({{"a", 3}}).empty());
    // Two rows have a = 2, but rows written without [key] have no key to be found by.
    EXPECT_FALSE(table.rowByKey(2));
}

TEST(ConfigTable, AnEmptyTableFindsNothing) {
    const ConfigTable table("t", tableText("t", ""));
    EXPECT_EQ(table.rowCount(), 0);
    EXPECT_FALSE(table.rowByKey(0));
    EXPECT_TRUE(table.rowsWhere({{"id", 0}}).empty());
}

TEST(ConfigTable, AFieldWrittenTwiceKeepsItsFirstPlaceAndItsLaterValue) {
    const ConfigTable table("t", tableText("t", "{a = 1, b = 2, a = 3}"));
    EXPECT_THAT(table.columns(), ElementsAre(Column{"a", ColumnType::Integer}, Column{"b", ColumnType::Integer}));
    EXPECT_EQ(table.row(0).integer("a"), 3);
}

TEST(ConfigTable, StringsKeepEveryByte) {
    // An escape takes at most three digits, so \194\1601 is the bytes 194 and 160 (U+00A0) and
    // then the character 1. A backslash before a line end gives one \n, whether the line ends in
    // \r\n or \n. Shared strings count from 1.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"("Clothes ")", "Clothes "}, {R"(" ")", " "},
        {R"("it's 宫")", "it's 宫"},   {R"("{\"pass\",1}")", R"({"pass",1})"},
        {R"("a\nb\\n")", "a\nb\\n"},   {"\"a\\\r\nb\\\nc\"", "a\nb\nc"},
        {R"("\194\1601")", "\u00A01"}, {"com_tab[1]", "0"},
    };
    for (const auto& [written, value] : cases) {
        const ConfigTable table("t", concat("local com_tab = {\"0\"} local t = {{s = ", written, "}} return t"));
        EXPECT_EQ(table.row(0).string("s"), value);
    }
}

TEST(ConfigTable, DamagedRowsAreRejectedWithTheirPlace) {
    // Columns count characters, not bytes: in the case with 宫 the quote is column 6, 宫 is 7 and
    // the bad escape is 8. The texts that hold a byte 0 carry their length, since a view made from
    // a plain literal would end there. 9223372036854775808 is one more than a signed 64-bit number
    // holds. The first row fixes the names, order and types of the fields for the rows after it,
    // and a comma after the last row makes the parser expect another one, hence the place 4:1.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"{a = 1.5}", "t:3:7: a: expected ',' or '}', found '.'"},
        {"{a = true}", "t:3:6: a: expected an integer or a string, found 'true'"},
        {"{a = 'x'}", "t:3:6: a: expected an integer or a string"},
        {"{a = 007}", "t:3:6: a: a number may not begin with 0"},
        {"{a = 9223372036854775808}", "t:3:6: a: the number does not fit in 64 bits"},
        {"{a = \"open}", "t:3:6: a: the string is not closed"},
        {std::string_view("{a = \"a\0b\"}", 11), "t:3:8: a: a string may not hold the byte 0"},
        {std::string_view("{a = 1\0}", 8), "t:3:7: a: expected ',' or '}', found the byte 0"},
        {"{a = \"宫\\t\"}", "t:3:8: a: unknown escape"},
        {"{a = \"\\256\"}", "t:3:7: a: the escape \\256 is not a byte"},
        {"{a = \"\\194\"}", "t:3:6: a: the string's escapes do not give UTF-8"},
        {"{a = \"\xC0\x80\"}", "t:3:7: a: the text is not UTF-8"},
        {"{a = \"\xED\xA0\x80\"}", "t:3:7: a: the text is not UTF-8"},
        {"{a = com_tab[0]}", "t:3:6: a: there is no shared string 0"},
        {"{a = com_tab[1]}", "t:3:6: a: there is no shared string 1"},
        {"{}", "t:3:2: expected a name"},
        {"{a = 1},", "t:4:1: expected '{', found '}'"},
        {"{a = 1},\n{ab = 1}", "t:4:2: expected the field 'a', found 'ab'"},
        {"{a = 1, b = 2},\n{a = 1}", "t:4:7: a: expected ',' and the field 'b'"},
        {"{a = 1},\n{a = 1, b = 2}", "t:4:7: a: expected '}' as in the first row"},
        {"{a = 1},\n{a = \"1\"}", "t:4:6: a: expected an integer as in the first row, found a string"},
        {"[1]={a = 2}", "t:3:1: a: differs from the row's key 1"},
        {"[-1]={a = -1}", "t:3:2: expected a key that is not negative"},
        {"[1]={a = 1},\n[1]={a = 1}", "t:4:1: a: the key 1 is used twice"},
        {"[1]={a = 1},\n{a = 2}", "t:4:1: expected '['"},
        {"{a = 1},\n[2]={a = 2}", "t:4:1: expected '{'"},
    };
    for (const auto& c : cases)
        EXPECT_THAT(errorOf([&] { ConfigTable("t", tableText("t", c.first)); }), StartsWith(std::string(c.second)));
}

TEST(ConfigTable, OnlyItsOwnThreeStatementsLoad) {
    // The first text differs from a valid one just in its name: the variable must be called as the
    // path's last part, here t. The others return another variable, lack the shared strings, or go
    // on after the return.
    for (const char* text : {"local com_tab = {} local u = {} return u", "local com_tab = {} local t = {} return u",
                             "local t = {} return t", "local com_tab = {} local t = {} return t os.exit()"})
        EXPECT_THAT(errorOf([&] { ConfigTable("t", text); }), StartsWith("t:1:")) << text;
}

TEST(ConfigTable, AFileCutOffAnywhereIsRejected) {
    const std::string text = R"(local com_tab = {"宫\"\65"} local t = {[1]={a = 1, b = com_tab[1]}} return t)";
    // The cuts also fall inside the bytes of 宫, inside escapes and inside words. The loop stops
    // short of the full text, which is not a cut.
    for (std::size_t size = 0; size < text.size(); ++size)
        EXPECT_THROW(ConfigTable("t", text.substr(0, size)), ContentError) << size;
}

}  // namespace
}  // namespace palace
