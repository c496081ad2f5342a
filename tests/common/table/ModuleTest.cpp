/*
 * Reads Lua-like modules of nested tables and checks the values found by key or by position, and
 * the errors for a wrong kind, a missing entry or damaged text.
 */
#include "common/table/Module.h"
#include "support/Content.h"

namespace palace {
namespace {

using testing::HasSubstr;

TEST(Module, ReadsShapeData) {
    // The module's name is that of its variable, `other`, and need not match the end of the path.
    const Module module("res/shape/offsets",
                        "local other = {['list']={'a.png',-8.0,4},['set']={['b']=true},['none']={}}\r\nreturn other");
    EXPECT_EQ(module.name(), "other");
    const auto list = module.value().at("list").entries();
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list[0].text(), "a.png");
    EXPECT_EQ(list[1].number(), -8.0);
    EXPECT_EQ(list[2].integer(), 4);
    EXPECT_TRUE(module.value().at("set").at("b").flag());
    EXPECT_TRUE(module.value().at("none").entries().empty());
    // `find` answers null for an absent key, where `at` throws.
    EXPECT_EQ(module.value().find("absent"), nullptr);
}

TEST(Module, AValueOfTheWrongKindIsAnErrorWithItsPlace) {
    const Module module("m", "local m = {\n  visible = false, size = 1.5}\nreturn m");
    EXPECT_FALSE(module.value().at("visible").flag());
    EXPECT_EQ(errorOf([&] { module.value().at("size").integer(); }),
              "m:2:27: size: expected a whole number, found a fractional number");
    EXPECT_EQ(errorOf([&] { module.value().at("kind"); }), "m:1:11: the entry 'kind' is missing");
}

TEST(Module, DamagedTextIsRejected) {
    // The last text opens 100,000 tables, which must end in an error and not in an exhausted
    // stack.
    const std::pair<std::string, std::string> cases[] = {
        {"{a = 1, a = 2}", "a: the key is written twice"},
        {"{a = nil}", "a: expected a value, found 'nil'"},
        {"{[1]=2}", "expected a quoted key"},
        {"{1,,2}", "expected a value"},
        {"{1.}", "expected ',' or '}'"},
        {"{'mixed\"}", "the string is not closed"},
        {std::string(100'000, '{'), "tables are nested too deeply"},
    };
    for (const auto& c : cases)
        EXPECT_THAT(errorOf([&] { Module("m", "local m = " + c.first + " return m"); }), HasSubstr(c.second));
}

}  // namespace
}  // namespace palace
