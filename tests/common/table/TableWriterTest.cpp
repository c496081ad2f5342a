#include "common/table/TableWriter.h"
#include "support/Content.h"

namespace palace {
namespace {

TEST(TableWriter, SharesExactlyTheRepeatedStringsAndChangesNoValue) {
    const ConfigTable edited("t", R"(local com_tab = {"once", "kept", "unused"}
local t = { [5] = {id=5, s="new", s=com_tab[2], u=com_tab[1]},
  [2] = {id=2, s="kept", s="new", u="a\n\194\160\
b"} } return t)");
    const std::string stored =
        "local com_tab = {\"kept\",\"new\"    }\r\n"
        "local t = {\r\n"
        "        [5]={id = 5, s = com_tab[2], s = com_tab[1], u = \"once\"}\r\n"
        "        ,[2]={id = 2, s = com_tab[1], s = com_tab[2], u = \"a\\n\\194\\160\\\r\nb\"}\r\n"
        "    }\r\n"
        "return t\r\n";
    EXPECT_EQ(storedForm(edited), stored);
    EXPECT_EQ(storedForm(ConfigTable("t", stored)), stored);
}

}  // namespace
}  // namespace palace
