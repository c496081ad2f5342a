/*
 * Runs the start screen that reads the game's tables and then greets the server, with content that
 * is complete, damaged or lacking a file. The manager takes its list of tables from the features,
 * reports progress to its view and calls back with the greeting when all is read. On a fault it
 * stops, shows the reason with a retry button, and starts again when that is tapped.
 */
#include "app/check/Features.h"
#include "login/LoginUpdateMgr.h"
#include "login/StartScreensFixture.h"
#include "ui/LoadingBar.h"

namespace palace {
namespace {

class LoginUpdateTest : public StartScreensTest {};

TEST_F(LoginUpdateTest, TheMarkerStandsOverTheEndOfTheFill) {
    auto& view = screens.open<LoginUpdateView>("1.0.0");
    // The marker's centre must lie at the same share of the bar's width as the fill: at its left
    // edge for 0, in the middle for 50 and at its right edge for 100.
    for (const int percent : {0, 14, 50, 100}) {
        view.showProgress("Starting the game", percent);
        const Rect bar = find("bar_process").boundsOnCanvas();
        EXPECT_FLOAT_EQ(find("img_process_flag").boundsOnCanvas().center().x, bar.x + bar.width * percent / 100);
        EXPECT_EQ(find<LoadingBar>("bar_process").percent(), percent);
        EXPECT_EQ(find<Label>("lb_process").text(), concat("Starting the game...", percent, '%'));
    }
    EXPECT_TRUE(shows("Installed version: 1.0.0"));
    EXPECT_FALSE(find("lb_version_new").shown()) << "until the server names it";
}

TEST_F(LoginUpdateTest, ReadsEveryTableThenGreetsTheServer) {
    ContentFolder content = shippedContent();
    // An extra file shows that the tables read are those the features name, not whatever lies in
    // the folder.
    content.put("src/data/en/stray", "a file that no feature reads");
    TableStore tables(content);
    LoginUpdateMgr update(screens, tables, server, allFeatures());
    std::optional<ServerGreeting> greeted;
    update.start([&](const ServerGreeting& greeting) { greeted = greeting; });
    // One frame is enough to begin but not to finish, so the percentage read next must be below
    // 100.
    advance(Screens::frameSeconds);
    const int early = screens.find<LoginUpdateView>()->percent();
    settle();
    ASSERT_TRUE(greeted);
    EXPECT_LT(early, 100);
    EXPECT_EQ(screens.find<LoginUpdateView>()->percent(), 100);
    EXPECT_TRUE(tables.wasRequested("src/data/en/item_base"));
    EXPECT_TRUE(tables.wasRequested("res/shape/horse_ext_data"));
    EXPECT_FALSE(tables.wasRequested("src/data/en/stray"));
    EXPECT_TRUE(shows("Newest version: 1.0.0"));
    // Read on a thread, the backdrop has joined the screen behind all else, and faded in.
    const Widget& backdrop = find("img_backdrop");
    // The first child is painted first, so it lies behind its siblings even though it joined the
    // screen later.
    EXPECT_EQ(&backdrop, screens.find<LoginUpdateView>()->root().children().front().get());
    EXPECT_FLOAT_EQ(backdrop.opacity(), 1);
}

TEST_F(LoginUpdateTest, ADamagedTableStopsItWithTheReasonAndATryAgain) {
    // Taking the value out after "id =" leaves a table that cannot be parsed.
    TableStore tables(editedContent("previous_section0", "{id = 1,", "{id = ,"));
    LoginUpdateMgr update(screens, tables, server, allFeatures());
    int greetings = 0;
    update.start([&](const ServerGreeting&) { ++greetings; });
    settle();
    EXPECT_FALSE(update.running());
    EXPECT_THAT(find<Label>("lb_process").text(), testing::HasSubstr("previous_section0"));
    EXPECT_FALSE(find("bar_process").shown());
    tap("btn_retry");  // and the screens settle
    EXPECT_TRUE(find("btn_retry").shown()) << "the table is as damaged as before";
    EXPECT_EQ(greetings, 0);
}

TEST_F(LoginUpdateTest, AMissingTableStopsItWithItsNameUntilItIsBack) {
    // Works on a copy, because the test moves a file away and the shipped content must stay whole
    // for the other tests.
    const ScratchFolder installed;
    const auto shipped = shippedContent().root();
    for (const auto* folder : {"src/data", "res/shape"}) {
        std::filesystem::create_directories(installed.path() / folder);
        std::filesystem::copy(shipped / folder, installed.path() / folder, std::filesystem::copy_options::recursive);
    }
    const auto itemBase = installed.path() / "src/data/en/item_base";
    // Moved up to the root of the copy, where no table is looked for, so it can be put back later.
    std::filesystem::rename(itemBase, installed.path() / "item_base");

    TableStore tables{ContentFolder(installed.path())};
    LoginUpdateMgr update(screens, tables, server, allFeatures());
    int greetings = 0;
    update.start([&](const ServerGreeting&) { ++greetings; });
    settle();
    EXPECT_THAT(find<Label>("lb_process").text(),
                testing::HasSubstr("src/data/en/item_base:1:1: there is no such file"));
    EXPECT_EQ(greetings, 0);

    std::filesystem::rename(installed.path() / "item_base", itemBase);
    // The same manager and table store try again, so the earlier failure must not have been kept
    // as the result for this table.
    tap("btn_retry");
    EXPECT_EQ(greetings, 1);
    EXPECT_FALSE(find("btn_retry").shown());
}

}  // namespace
}  // namespace palace
