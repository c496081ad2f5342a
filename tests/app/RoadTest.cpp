/*
 * Plays whole stretches of the game as a player would: from the loading screen through account,
 * zone and role to the main screen, then into the story and the guide, and also from damaged
 * files. The tests tap controls by their paths in the layouts, settle the client where an answer
 * or a new screen is due, and then look at the open screens and at what the client holds. Where a
 * test starts a second client on the same home folder, the first has to be gone by then.
 */
#include <fstream>

#include "app/WholeClientTest.h"
#include "login/LoginUpdateView.h"
#include "login/LoginView.h"
#include "login/RoleCreateView.h"
#include "login/SelectZoneView.h"
#include "mainui/MainUIView.h"
#include "modules/story/view/StoryView.h"

namespace palace {
namespace {

using RoadTest = WholeClientTest;

/// A new player's quickest way into the game: a guest account, its zone, and a role named Cui Lan.
MainUIView* enterAsNewGuest(Screens& screens, ScreenDriver& driver) {
    // Start-up has to finish before the login screen is there to be tapped.
    driver.settle();
    driver.tap("node_not_login/btn_quick_login");
    driver.settle();
    driver.tap("btn_ok");  // the guest's password, told once
    driver.tap("node_login/mid_node/btn_login");
    driver.settle();
    driver.fill("node_name/Image_6", "Cui Lan");
    driver.tap("node_func/btn_enter");
    driver.settle();
    // Null if the main screen did not open, so callers assert the result before they use it.
    return screens.find<MainUIView>();
}

TEST_F(RoadTest, FromStartUpThroughRegistrationAndZoneSelectionToANewRoleInTheGame) {
    auto client = startClient("device");
    Screens& screens = client->screens();
    ScreenDriver driver(screens);
    EXPECT_NE(screens.find<LoginUpdateView>(), nullptr);
    // The screen is shown, then the tables are read on threads of their own, as fast as the machine allows.
    const auto update = [&] { return screens.find<LoginUpdateView>(); };
    // Waits for the first progress rather than for a number of frames, since the reading threads
    // keep no fixed pace. The view is looked up afresh each time because it may close in between.
    // That ends the wait too, and the assertion after it tells this case from a bar that moved.
    EXPECT_TRUE(driver.advanceUntil([&] { return !update() || update()->percent() > 0; }));
    ASSERT_NE(update(), nullptr);
    EXPECT_GT(update()->percent(), 0) << "the bar moves as the tables are read";
    EXPECT_LT(update()->percent(), 100);
    driver.settle();
    ASSERT_NE(screens.find<LoginView>(), nullptr);
    EXPECT_EQ(screens.find<LoginUpdateView>(), nullptr);

    driver.tap("node_not_login/btn_user_login");
    driver.tap("node_acct_login/btn_reg_acct");
    driver.fill("node_acct_reg/img_reg_acct_name_bg", "lady_cui");
    driver.fill("node_acct_reg/img_reg_acct_psw_bg", "plum blossom");
    driver.tap("node_acct_reg/btn_reg_acct_cfm");
    driver.settle();
    ASSERT_EQ(screens.find<LoginView>()->state(), LoginView::State::loggedIn);
    ASSERT_TRUE(client->zone());
    EXPECT_EQ(client->zone()->number, 14) << "a new account starts in the newest open zone";
    EXPECT_TRUE(driver.shows("14服-West Tower Moon"));

    driver.tap("node_login/mid_node/img_select_zone");
    driver.settle();
    auto* zones = screens.find<SelectZoneView>();
    ASSERT_NE(zones, nullptr);
    driver.tap("node_menu/menu_1");
    driver.tap("node_zone_list/list_zones/entry_3");
    // A tap on an entry both chooses the zone and closes the list; there is no button to confirm
    // it.
    EXPECT_EQ(screens.find<SelectZoneView>(), nullptr);
    EXPECT_TRUE(driver.shows("3服-Plum Shadows"));

    driver.tap("node_login/mid_node/btn_login");
    driver.settle();
    ASSERT_NE(screens.find<RoleCreateView>(), nullptr);
    driver.fill("node_name/Image_6", "小笨蛋");
    driver.tap("node_func/btn_enter");
    driver.settle();
    EXPECT_EQ(screens.message(), "That name is not allowed. Please choose another.") << "the banned words";
    ASSERT_NE(screens.find<RoleCreateView>(), nullptr);
    // The name refused above, now with a middle dot and an ideographic space between its
    // characters. The check for banned words has to see through such separators.
    driver.fill("node_name/Image_6", "小·笨\u3000蛋");
    driver.tap("node_func/btn_enter");
    driver.settle();
    EXPECT_EQ(screens.message(), "That name is not allowed. Please choose another.") << "however it is spaced";
    // The flower is added to a name that is accepted further down, so that nothing but the emoji
    // can be the reason for the refusal.
    driver.fill("node_name/Image_6", "Cui Lan\U0001F338");
    driver.tap("node_func/btn_enter");
    driver.settle();
    EXPECT_THAT(screens.message(), testing::HasSubstr("no emoji")) << "the font has no flowers";
    driver.tap("node_menu/node_career/btn_career_2");
    driver.fill("node_name/Image_6", "Cui Lan");
    driver.tap("node_func/btn_enter");
    driver.settle();
    auto* game = screens.find<MainUIView>();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(screens.find<RoleCreateView>(), nullptr);
}

TEST_F(RoadTest, ANewPlayerWalksTheStoryFromTheTaskCardIntoTheFirstChapterAndLeavesIt) {
    auto client = startClient("device");
    Screens& screens = client->screens();
    ScreenDriver driver(screens);
    MainUIView* game = enterAsNewGuest(screens, driver);
    ASSERT_NE(game, nullptr);

    // The tutorial's opening talks, then its finger on the task card.
    for (int talk = 0; talk < 2; ++talk) {
        // Skipping the first talk has to bring up the second, and skipping that one has to leave
        // no story open, as the assertion after the loop checks.
        ASSERT_NE(screens.find<StoryView>(), nullptr);
        driver.tap(screens.find<StoryView>()->find("btn_skip"));
        driver.settle();
    }
    ASSERT_EQ(screens.find<StoryView>(), nullptr);
    // This is a bare point on the canvas and not a path, so it has to be changed if the task card
    // moves.
    driver.tapAt({1178, 450});
    driver.settle();

    // Looks the view up at each use, so that no reference is held across a step that may close it.
    // It dereferences without a check, which is why each turn of the loop first asserts that the
    // view is there.
    const auto scene = [&]() -> StoryView& { return *screens.find<StoryView>(); };
    const auto title = [&] { return scene().find<Label>("node_section/node_section_t/txt_section_name").text(); };
    // The sections in the order in which the story has to lead through them. After 6 comes 1001,
    // which belongs to chapter 1, so the next section cannot be found by adding one to the last.
    for (const int section : {1, 2, 3, 4, 5, 6, 1001}) {
        ASSERT_NE(screens.find<StoryView>(), nullptr) << "before section " << section;
        ASSERT_EQ(raw(scene().section()->id), section);
        EXPECT_EQ(title(), scene().section()->name);
        driver.tap(scene().find("btn_skip"));
        driver.settle();
        // Skipping a section leads to its end panel, with one button for the next section and one
        // to leave, and not out of the story.
        ASSERT_TRUE(scene().find("node_section/node_end").visible());
        EXPECT_TRUE(driver.shows("下一小节"));
        EXPECT_TRUE(driver.shows("退出剧情"));
        // The last section stays on its end panel, where the button that leaves the story is
        // tapped after the loop.
        if (section != 1001) driver.tap(scene().find("node_section/node_end/btn_next"));
        driver.settle();
    }
    EXPECT_EQ(raw(scene().section()->chapter_id), 1);
    driver.tap(scene().find("node_section/node_end/btn_end"));
    driver.settle();
    EXPECT_EQ(screens.find<StoryView>(), nullptr);
    EXPECT_EQ(game->game().role().lastSection, 1001) << "every section walked is kept";
    // A section that was walked is not offered again: with 1001 as the last, the next is 1002.
    EXPECT_EQ(raw(game->game().nextSection()->id), 1002);
}

TEST_F(RoadTest, ANewPlayerWhoFollowsTheGuideIsLedThroughEveryGroupThatTheLevelsOfTheStoryOpen) {
    auto client = startClient("device");
    Screens& screens = client->screens();
    ScreenDriver driver(screens);
    MainUIView* game = enterAsNewGuest(screens, driver);
    ASSERT_NE(game, nullptr);
    const GuideManager& guide = game->game().guide();

    // The player does what each step shows: a tap in its hole, or anywhere without one. A talk is skipped, and the
    // story, once the task card opens it, is walked for some sections and then left.
    constexpr int sectionsWalked = 40;
    // Counts the end panels met, and is raised before it is compared. With 40 sections to walk,
    // panels 1 to 39 get the next button and panel 40 the end button. Should the story open again
    // later, it is left at its first end panel.
    int walked = 0;
    // The bound makes a guide that never finishes fail on the expectations below instead of
    // hanging the test. An open story is dealt with before the guide's step, and a turn that finds
    // neither ends the loop.
    for (int turn = 0; turn < 400; ++turn) {
        if (auto* story = screens.find<StoryView>()) {
            // A view without a section, such as a talk, goes to the skip button, and so does a
            // section that has not reached its end panel.
            if (story->section() && story->find("node_section/node_end").visible())
                driver.tap(story->find(++walked < sectionsWalked ? "node_section/node_end/btn_next"
                                                                 : "node_section/node_end/btn_end"));
            else
                driver.tap(story->find("btn_skip"));
        } else if (const GuideStep* step = guide.runningStep()) {
            // A step may have no hole, and then a fixed point is tapped. Otherwise the tap goes to
            // the hole's middle: one that starts at x 200 and is 100 wide is tapped at 250.
            const auto hole = step->hole(ScreenShape::Plain);
            driver.tapAt(hole ? Vec2{hole->x + hole->width / 2.0f, hole->y + hole->height / 2.0f} : Vec2{667, 600});
        } else {
            break;
        }
        driver.advance(2);
        driver.settle();
    }
    EXPECT_EQ(guide.runningStep(), nullptr) << "no step is left waiting for what this client cannot do";
    EXPECT_EQ(screens.find<StoryView>(), nullptr);
    // The level comes from the sections walked, so this number and the groups below belong to
    // `sectionsWalked` and have to be worked out again when that changes.
    EXPECT_EQ(game->game().role().level, 18);
    std::vector<int> finished;
    for (GuideGroupId group : guide.progress().finishedGroups) finished.push_back(raw(group));
    // ElementsAre compares the order as well, so the finished groups have to come in ascending
    // order of their numbers.
    EXPECT_THAT(finished, testing::ElementsAre(1, 2, 3, 5, 6, 7, 8, 10, 12, 14, 15, 18, 21, 23, 24, 25, 31, 40))
        << "the groups of the main screen up to level 18; the others wait for what only the game on top reports";
}

TEST_F(RoadTest, ARememberedAccountWithARoleGoesStraightToItsZoneAndIntoTheGame) {
    {
        auto client = startClient("device");
        ScreenDriver driver(client->screens());
        driver.settle();
        driver.tap("node_not_login/btn_user_login");
        driver.tap("node_acct_login/btn_reg_acct");
        driver.fill("node_acct_reg/img_reg_acct_name_bg", "lady_cui");
        driver.fill("node_acct_reg/img_reg_acct_psw_bg", "plum blossom");
        driver.tap("node_acct_reg/btn_reg_acct_cfm");
        driver.settle();
        driver.tap("node_login/mid_node/btn_login");
        driver.settle();
        driver.fill("node_name/Image_6", "Cui Lan");
        driver.tap("node_func/btn_enter");
        driver.settle();
        ASSERT_NE(client->screens().find<MainUIView>(), nullptr);
    }
    // The same home folder as before. The first client was destroyed at the end of its block, so
    // whatever this one remembers was written to disk.
    auto client = startClient("device");
    ScreenDriver driver(client->screens());
    driver.settle();
    // Nothing has been tapped yet: the remembered account alone has to bring the login screen to
    // this state.
    ASSERT_EQ(client->screens().find<LoginView>()->state(), LoginView::State::loggedIn);
    EXPECT_EQ(client->zone()->number, 14);
    EXPECT_EQ(client->zone()->roleName, "Cui Lan");
    driver.tap("node_login/mid_node/btn_login");
    driver.settle();
    EXPECT_NE(client->screens().find<MainUIView>(), nullptr) << "the role is there: no role creation";
    EXPECT_EQ(client->screens().find<RoleCreateView>(), nullptr);
}

TEST_F(RoadTest, TheNoticeBoardOpensOnlyOnItsButton) {
    auto client = startClient("device");
    ScreenDriver driver(client->screens());
    driver.settle();
    driver.tap("node_not_login/btn_quick_login");
    driver.settle();
    // Looks through all the open windows and not just the top one, since a notice board could also
    // lie under the dialog with the password.
    for (Window* window : client->screens().windows()) EXPECT_NE(window->name(), "LoginNoticeView");
    client->screens().closeAll();  // the guest's password, told once
    driver.tap("node_login/right_top_node/btn_notice");
    driver.settle();
    EXPECT_TRUE(driver.shows("The Winter Lantern Festival"));
}

TEST_F(RoadTest, AStartUpThatFailsSaysWhyAndTriesAgain) {
    std::filesystem::create_directories(folder.path() / "server");
    const auto store = folder.path() / "server/palace.db";
    // Puts 4096 bytes that are no database where the server keeps its store. The stream is a
    // temporary and closes at the end of the statement, so the file is complete before the client
    // starts. The folder had to be made first, because ofstream makes none.
    std::ofstream(store) << std::string(4096, 'x');
    auto client = startClient("device");
    ScreenDriver driver(client->screens());
    driver.settle();
    ASSERT_NE(client->screens().find<LoginUpdateView>(), nullptr);
    EXPECT_THAT(driver.find<Label>("lb_process").text(), testing::HasSubstr(store.string()));
    EXPECT_TRUE(driver.find("btn_retry").shown());

    std::filesystem::remove(store);  // the player moves the damaged file aside
    // The same client has to recover without a restart, once the file is out of the way.
    driver.tap("btn_retry");
    driver.settle();
    EXPECT_NE(client->screens().find<LoginView>(), nullptr);
}

TEST_F(RoadTest, ADamagedDeviceRecordIsToldAndLeftAsItIs) {
    // The home folder is named "device", and so is the record within it, hence the doubled name.
    const auto record = folder.path() / "device/device";
    std::filesystem::create_directories(record.parent_path());
    std::ofstream(record) << "not a record of this game\n";
    auto client = startClient("device");
    ScreenDriver driver(client->screens());
    driver.settle();
    ASSERT_NE(client->screens().find<LoginUpdateView>(), nullptr);
    EXPECT_THAT(driver.find<Label>("lb_process").text(), testing::HasSubstr(record.string()));
    // The first retry comes while the file is still damaged. It has to fail again and must not
    // write a fresh record over the old one, so the file is then read back directly, past the
    // client.
    driver.tap("btn_retry");
    EXPECT_TRUE(driver.find("btn_retry").shown()) << "still damaged";
    std::ifstream kept(record);
    std::string line;
    std::getline(kept, line);
    EXPECT_EQ(line, "not a record of this game");

    std::filesystem::remove(record);
    driver.tap("btn_retry");
    EXPECT_NE(client->screens().find<LoginView>(), nullptr);
}

}  // namespace
}  // namespace palace
