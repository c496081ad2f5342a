/*
 * Drives the notice board and the zone list through taps and drags, as a player would, and reads
 * the results from the nodes on the canvas. Most tests use the embedded server of the fixture,
 * whose answers come only while frames run, so settle() stands between opening a window and
 * looking at its content. The board can also be opened on a ready list of notices, which needs no
 * waiting. The zone tests share one account, and the roles made for it decide which menus the list
 * has.
 */
#include <fstream>

#include "login/LoginNoticeView.h"
#include "login/SelectZoneView.h"
#include "login/StartScreensFixture.h"
#include "ui/ScrollView.h"

namespace palace {
namespace {

using testing::ElementsAre;

class NoticeBoardTest : public StartScreensTest {};

TEST_F(NoticeBoardTest, PagesThroughTheServersNoticesWithTheArrows) {
    auto& board = screens.open<LoginNoticeView>(server);
    EXPECT_TRUE(find("node_empty").shown()) << "until the server answers";
    settle();
    EXPECT_FALSE(find("node_empty").shown());
    EXPECT_EQ(find<Label>("node_page_num/lb_page_num").text(), "1/3");
    EXPECT_TRUE(shows("The Winter Lantern Festival"));
    EXPECT_TRUE(find("node_info").touchEnabled()) << "the scroll view takes its drags";

    // page() counts from 0 and the label from 1, so "3/3" goes with page 2. At either end the
    // arrow that leads outwards must leave the page as it is.
    tap("node_page_num/btn_left");
    EXPECT_EQ(board.page(), 0u) << "nothing before the first";
    tap("node_page_num/btn_right");
    tap("node_page_num/btn_right");
    EXPECT_EQ(find<Label>("node_page_num/lb_page_num").text(), "3/3");
    EXPECT_TRUE(shows("On keeping your account safe"));
    tap("node_page_num/btn_right");
    EXPECT_EQ(board.page(), 2u);
    tap("node_page_num/btn_left");
    EXPECT_EQ(find<Label>("node_page_num/lb_page_num").text(), "2/3");

    tap("btn_ok");
    EXPECT_EQ(screens.top(), nullptr);
}

TEST_F(NoticeBoardTest, ALongBodyScrollsAndKeepsTheSignatureBelowIt) {
    std::string body;
    // Thirty lines make the body taller than its container; without that the range would be 0 and
    // there would be nothing to scroll.
    for (int line = 0; line < 30; ++line) body += "The lanterns of the west wing are lit at dusk.\n";
    screens.open<LoginNoticeView>(
        std::vector<Notice>{{"Lanterns", body, "The Office of Palace Ceremonies", "2026-12-24"}});
    auto& info = find<ScrollView>("node_info");
    ASSERT_GT(info.range(), 0);
    const Rect text = find("node_info/lb_body").boundsOnCanvas();
    const Rect signature = find("node_info/lb_name").boundsOnCanvas();
    const Rect date = find("node_info/lb_date").boundsOnCanvas();
    // Y grows upwards: y is the lower edge of a rectangle and top() the upper one. The order from
    // top to bottom is body, signature, date.
    EXPECT_GE(text.y, signature.top());
    EXPECT_GE(signature.y, date.top());
    // Before any scrolling the content may reach below the visible box by range() and no more, so
    // the date must end above that line.
    EXPECT_GE(date.y, info.boundsOnCanvas().y - info.range()) << "whole within the container";

    const Vec2 middle = info.boundsOnCanvas().center();
    press(middle);
    moveTo(middle + Vec2{0, 120});
    release(middle + Vec2{0, 120});
    advance(1);
    EXPECT_GT(info.scrolled(), 0) << "a drag upwards scrolls down the notice";
}

TEST_F(NoticeBoardTest, SaysWhenThereIsNoNoticeOrTheServerFails) {
    screens.open<LoginNoticeView>(std::vector<Notice>{});
    EXPECT_TRUE(shows("No notices"));
    EXPECT_FALSE(find("node_page_num").shown());
    EXPECT_FALSE(find("node_info").shown());
    screens.closeAll();

    // The window before this one got its notices as a list, so the server is asked for the first
    // time below, when the unreadable database already lies in its folder.
    std::filesystem::create_directories(folder.path() / "server");
    std::ofstream(folder.path() / "server/palace.db") << std::string(4096, 'x');
    screens.open<LoginNoticeView>(server);
    settle();
    EXPECT_TRUE(find("node_empty").shown());
    EXPECT_THAT(find<Label>("node_empty/Text_1").text(), testing::HasSubstr("damaged"));
}

class ZoneSelectionTest : public StartScreensTest {
protected:
    // The bases are complete by now, so the account can be registered through the running server,
    // and each test starts with a valid token.
    ZoneSelectionTest() : login(account()) {}

    Login login;
};

TEST_F(ZoneSelectionTest, ListsZonesByMenuAndChoosesTheOneTapped) {
    // These two roles bring about the "My roles" menu and the two recent entries checked below.
    role(login, 5, "Cui Lan");
    role(login, 13, "沈眉庄");
    std::vector<int> chosen;
    auto& view =
        screens.open<SelectZoneView>(server, login.token, [&](const Zone& zone) { chosen.push_back(zone.number); });
    settle();

    std::vector<std::string> menus;
    for (const auto& menu : view.menus()) menus.push_back(menu.name);
    // Higher zones come first. Menus are numbered from 0, so with "My roles" in front the zones 1
    // to 10 are menu_2.
    EXPECT_THAT(menus, ElementsAre("My roles", "Zones 11–15", "Zones 1–10"));
    EXPECT_EQ(find<Label>("node_zone_list/lb_menu_name").text(), "My roles");
    EXPECT_NE(find("node_recent").descend("entry_recent_13"), nullptr);
    EXPECT_NE(find("node_recent").descend("entry_recent_5"), nullptr);
    EXPECT_EQ(find<Label>("node_zone_list/list_zones/entry_13/lb_desc").text(), "沈眉庄");

    tap("node_menu/menu_2");
    EXPECT_EQ(find<Label>("node_zone_list/lb_menu_name").text(), "Zones 1–10");
    const Vec2 ten = centerOf("node_zone_list/list_zones/entry_10");
    press(ten);
    EXPECT_EQ(find<Image>("node_zone_list/list_zones/entry_10/img_bg").frameName(), "res/login_btn_8_down.png");
    release(ten + Vec2{0, 300});  // let go elsewhere: nothing is chosen
    EXPECT_EQ(find<Image>("node_zone_list/list_zones/entry_10/img_bg").frameName(), "res/login_btn_8_up.png");
    EXPECT_TRUE(chosen.empty());
    EXPECT_EQ(find("node_zone_list/list_zones").children().size(), 10u);
    tap("node_zone_list/list_zones/entry_10");
    EXPECT_THAT(chosen, ElementsAre(10));
    EXPECT_EQ(screens.top(), nullptr);

    // Choosing a zone has closed the window, so a second one is opened. It writes to the same
    // list, which must still hold the single 10 afterwards.
    screens.open<SelectZoneView>(server, login.token, [&](const Zone& zone) { chosen.push_back(zone.number); });
    settle();
    tap("node_bg/btn_close");
    EXPECT_THAT(chosen, ElementsAre(10)) << "closing chooses nothing";
}

TEST_F(ZoneSelectionTest, TheListScrollsToItsLastRow) {
    screens.open<SelectZoneView>(server, login.token, [](const Zone&) {});
    settle();
    // This account has no role and so no "My roles" menu, which moves the zones 1 to 10 from
    // menu_2 up to menu_1.
    tap("node_menu/menu_1");  // zones 1 to 10, in five rows
    auto& list = find<ScrollView>("node_zone_list/list_zones");
    ASSERT_GT(list.range(), 0);
    list.scrollTo(list.range());
    const Rect last = find("node_zone_list/list_zones/entry_1").boundsOnCanvas();
    // Scrolled to the end, the last row must not hang below the lower edge of the list, or zone 1
    // could not be tapped in full.
    EXPECT_GE(last.y, list.boundsOnCanvas().y);
    tap("node_zone_list/list_zones/entry_1");
    EXPECT_EQ(screens.top(), nullptr);
}

// Checks every entry of both lists in each open window from left to right: the icon ends before
// the zone's label begins, the label ends before the role's name, and the name ends within the
// background. Call it again after each change of menu, since it sees only the entries present at
// that moment.
void expectLabelsKeepApart(Screens& screens) {
    for (Window* window : screens.windows())
        for (const auto* list : {"node_zone_list/list_zones", "node_recent"})
            for (const auto& entry : window->find(list).children()) {
                // Children without a zone label are not entries of the kind measured here.
                if (!entry->descend("lb_name")) continue;
                const Rect icon = entry->find("img_status").boundsOnCanvas();
                const Rect label = entry->find("lb_name").boundsOnCanvas();
                const Rect role = entry->find("lb_desc").boundsOnCanvas();
                const Rect whole = entry->find("img_bg").boundsOnCanvas();
                EXPECT_GE(label.x, icon.right()) << entry->address();
                // Where no role's name is written the label has no width, and its position says
                // nothing about an overlap.
                if (role.width > 0) {
                    EXPECT_LE(label.right(), role.x) << entry->address();
                }
                EXPECT_LE(role.right(), whole.right()) << entry->address();
            }
}

TEST_F(ZoneSelectionTest, AZoneLabelRunsOverNeitherItsIconNorTheRolesName) {
    // Fourteen characters, the longest name a role may have, and wide ones: the worst case for the
    // space beside the label.
    role(login, 13, "一二三四五六七八九十一二三四");
    screens.open<SelectZoneView>(server, login.token, [](const Zone&) {});
    settle();
    // The role adds "My roles" to the two menus of zones, which makes three.
    for (std::size_t menu = 0; menu < 3; ++menu) {
        tap(concat("node_menu/menu_", menu));
        expectLabelsKeepApart(screens);
    }
}

}  // namespace
}  // namespace palace
