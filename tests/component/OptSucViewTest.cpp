/*
 * Opens the success view for different operations and subjects and checks which parts of its
 * layout show, then checks the rows for changed values and the tap that closes it. The first test
 * goes through its cases in one screen, closing each view before the next opens.
 */
#include "component/OptSucView.h"
#include "support/ScreenDriver.h"

namespace palace {
namespace {

using Operation = OptSuccess::Operation;
using Subject = OptSuccess::Subject;

class OptSucViewTest : public ScreenTest {};

TEST_F(OptSucViewTest, EachOperationShowsItsOwnBannerAndSubject) {
    // `lettering` lists the parts that must show for the case; the other paths in `all` must be
    // hidden. Crafting a fashion shows two parts, crafting an item just the banner.
    const struct {
        Operation operation;
        Subject subject;
        std::vector<std::string> lettering;
    } cases[] = {
        {Operation::Craft, Subject::Fashion, {"node_craft/Image_7", "node_craft/img_fashion"}},
        {Operation::Craft, Subject::Item, {"node_craft/Image_7"}},
        {Operation::Facelift, Subject::Fashion, {"node_facelift/img_result"}},
        {Operation::StepUp, Subject::Item, {"node_stepup/img_item"}},
        {Operation::StepUp, Subject::Hero, {"node_stepup/img_hero"}},
        {Operation::Inherit, Subject::Hero, {"node_inherit/Image_2"}},
        {Operation::LevelUp, Subject::Item, {"node_levup/img_item"}},
        {Operation::Breach, Subject::Hero, {"node_breach/Image_8"}},
    };
    // A path missing here is not checked at all, so a part added to a case has to be added here
    // too.
    const char* all[] = {"node_craft/Image_7",   "node_craft/img_fashion", "node_facelift/img_result",
                         "node_stepup/img_item", "node_stepup/img_hero",   "node_inherit/Image_2",
                         "node_levup/img_item",  "node_breach/Image_8"};
    for (const auto& [operation, subject, lettering] : cases) {
        auto& view = screens.open<OptSucView>(OptSuccess{.operation = operation, .subject = subject, .name = "Jade"});
        for (const char* path : all)
            EXPECT_EQ(view.find(path).shown(), std::ranges::count(lettering, path) == 1) << path;
        EXPECT_EQ(view.find("node_hero_info").visible(), subject == Subject::Hero);
        EXPECT_EQ(view.find("node_item").visible(), subject == Subject::Item);
        EXPECT_EQ(view.find("node_fashion").visible(), subject == Subject::Fashion);
        view.close();
        // Lets the closing finish before the next view opens.
        settle();
    }
}

TEST_F(OptSucViewTest, EachChangeHasARowAndATapAfterAMomentClosesIt) {
    // The name looks like a format string and a line-break mark on purpose: it must appear
    // unchanged.
    OptSuccess shown{.operation = Operation::LevelUp, .subject = Subject::Hero, .name = "%s{newline}", .level = 7};
    shown.changes = {{1, 100, 120}, {2, 30, 34}, {3, 10, 12}, {5, 2, 3}};
    auto& view = screens.open<OptSucView>(shown);
    settle();
    // Four changes give six children, as two stand there besides the rows for the changes.
    EXPECT_EQ(view.find("node_attr").children().size(), 2 + shown.changes.size());
    EXPECT_TRUE(shows("%s{newline}"));
    EXPECT_TRUE(shows("lv.7"));
    EXPECT_TRUE(shows("120"));
    // The view takes a closing tap once this time has passed, so the wait must come before the
    // tap.
    advance(OptSucView::calmSeconds);
    tapAt({667, 600});
    EXPECT_EQ(screens.top(), nullptr);
    EXPECT_THAT(events(), testing::Contains("guide_close_OptSucView"));
}

}  // namespace
}  // namespace palace
