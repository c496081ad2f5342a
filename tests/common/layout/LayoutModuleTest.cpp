/*
 * Builds widget trees from layout text and runs the layout check over content with a faulty sample
 * added. The fixture wraps a list of widgets in a small Lua module and creates it on the canvas of
 * the test's screens. Creation throws on text it cannot build, whereas checkLayouts collects its
 * errors in a list, so one sample can show several faults at once.
 */
#include "common/layout/LayoutCheck.h"
#include "common/layout/LayoutModule.h"
#include "support/ScreenDriver.h"

namespace palace {
namespace {

std::string layout(std::string_view widgets) {
    // The widgets start on the second line of the text, which is why the expected places below
    // read "sample:2:".
    return concat("local sample = {\n", widgets, "\n}\nreturn sample\n");
}

class LayoutModuleTest : public ScreenTest {
protected:
    LayoutResult build(std::string_view widgets) {
        // Both the module and the LayoutModule are temporaries that end with this statement, so
        // the tree must keep what it needs, including the layout's name for later errors.
        return LayoutModule(Module("res/ui/test/sample", layout(widgets))).create(screens.canvas());
    }
};

TEST_F(LayoutModuleTest, CreateGivesANewTreeUnderANodeAtTheOrigin) {
    const std::string_view widgets =
        R"({kind = "node", name = "node_bg", tag = 1, children = {
        {kind = "label", name = "txt_title", tag = 2, text = "提示", pos = {66, 58}, font_size = 22}
    }},
    {kind = "button", name = "btn_ok", tag = 3, frame = "res/login_btn_1_up.png", pos = {10, 20}, scale = {-1, 1}})";
    LayoutResult first = build(widgets);
    // A second build of the same text shows that trees are not shared; the check below compares
    // the addresses of the two titles.
    const LayoutResult second = build(widgets);
    ASSERT_NE(first.root, nullptr);
    EXPECT_EQ(first.root->name(), "Node");
    EXPECT_EQ(first.root->position(), (Vec2{0, 0}));
    // A layout that names no extension of its own gets the shared one.
    EXPECT_EQ(first.extend, &LayoutExtend::shared());
    EXPECT_NE(&first.root->find("node_bg/txt_title"), &second.root->find("node_bg/txt_title"));
    EXPECT_EQ(first.root->find<Label>("node_bg/txt_title").text(), "提示");
    EXPECT_EQ(first.root->find("btn_ok").scale(), (Vec2{-1, 1}));
    EXPECT_EQ(first.root->find("btn_ok").tag(), 3);
}

TEST_F(LayoutModuleTest, AWidgetThatIsNotThereIsAnErrorNamingTheLayoutAndThePath) {
    const LayoutResult result = build(R"({kind = "node", name = "node_bg", tag = 1})");
    try {
        result.root->find<Button>("node_bg/btn_ok");
        // Reached only if find returns, since a missing widget has to throw and never give an
        // empty result.
        FAIL();
    } catch (const WidgetNotFound& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("res/ui/test/sample"));
        EXPECT_THAT(error.what(), testing::HasSubstr("node_bg/btn_ok"));
    }
}

TEST_F(LayoutModuleTest, ADamagedLayoutGivesItsPlace) {
    // The cases are a table cut off in the middle, an unknown kind of widget and a property of the
    // wrong type. The first must give file and line, the others the word at fault.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({kind = "node", name = "node_bg", tag = 1, pos = {1, })", "res/ui/test/sample:2:"},
        {R"({kind = "slider", name = "node_bg", tag = 1})", "slider"},
        {R"({kind = "label", name = "txt", tag = 1, font_size = "big"})", "font_size"},
    };
    for (const auto& [widgets, words] : cases)
        EXPECT_THAT(errorOf([&] { build(widgets); }), testing::HasSubstr(words)) << widgets;
}

/// What the check finds in the layouts under res/ui/test/.
std::vector<std::string> testLayoutErrors(const ContentFolder& content) {
    std::vector<std::string> found;
    // The check also goes through the shipped layouts, so errors are filtered by path; otherwise
    // the exact counts below would depend on those layouts.
    for (const ContentError& error : checkLayouts(content))
        if (std::string_view(error.what()).find("res/ui/test/") != std::string_view::npos)
            found.push_back(error.what());
    return found;
}

TEST_F(LayoutModuleTest, TheCheckFindsUnknownPropertiesTwinNamesAndFramesWithoutArt) {
    ContentFolder content = shippedContent();
    // The node and the first image share the name node_bg, which would make a lookup by path
    // ambiguous.
    content.put("res/ui/test/sample", layout(R"({kind = "node", name = "node_bg", tag = 1, colour = {1, 2, 3}},
    {kind = "image", name = "node_bg", tag = 2, frame = "res/no_such_frame.png"},
    {kind = "image", name = "img_title", tag = 3, frame = "res/i18n_no_such_title.png"})"));
    const std::vector<std::string> found = testLayoutErrors(content);
    EXPECT_THAT(found, testing::Contains(testing::HasSubstr("colour")));
    EXPECT_THAT(found, testing::Contains(testing::HasSubstr("node_bg")));
    EXPECT_THAT(found, testing::Contains(testing::HasSubstr("res/no_such_frame.png has no art")));
    EXPECT_THAT(found, testing::Contains(testing::HasSubstr("res/i18n_no_such_title.png has no art")));
    // The exact count matters as much as the matches: a fault reported twice, or a false finding,
    // would raise it above four.
    EXPECT_EQ(found.size(), 4u);
}

TEST_F(LayoutModuleTest, TheCheckHoldsTheTitlesAndColoursOfTheLayouts) {
    ContentFolder content = shippedContent();
    content.put("res/ui/test/sample",
                layout(R"({kind = "button", name = "btn_close", tag = 1, frame = "res/btn_4_up.png"},
    {kind = "button", name = "btn_ok", tag = 2, frame = "res/btn_1_up.png", text = "确 定", font_size = 20},
    {kind = "label", name = "txt_title", tag = 3, text = "提示", font_size = 23, color = {12, 34, 56}},
    {kind = "button", name = "btn_arrow", tag = 4, frame = "res/btn_3_up.png", font_size = 14, color = {65, 65, 70}})"));
    const std::vector<std::string> found = testLayoutErrors(content);
    // Column 26 of the second line is the opening quote of "btn_close", so the error points at the
    // name's value and not at the start of the widget.
    EXPECT_THAT(found, testing::Contains(testing::HasSubstr("sample:2:26: name: a button without a title has title")));
    // The title of btn_ok has size 20, which is neither of the two allowed.
    EXPECT_THAT(found, testing::Contains(testing::HasSubstr("a title's font size is 24 or 26")));
    EXPECT_THAT(found, testing::Contains(testing::HasSubstr("a label's font size is 18 to 32")));
    // The colour at fault is {12, 34, 56} on txt_title.
    EXPECT_THAT(found, testing::Contains(testing::HasSubstr("not a text colour of the layouts")));
    EXPECT_EQ(found.size(), 4u);
}

}  // namespace
}  // namespace palace
