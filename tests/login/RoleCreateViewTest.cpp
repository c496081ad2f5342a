/*
 * Opens the window for making a role in zone 3 and checks what it shows, what it refuses and what
 * it hands over. Taps change the career, the sex and the name held by the view; the enter button
 * sends them to the embedded server, and the answer comes back during settle(). Only a role that
 * the server has made reaches the created callback, which collects it in a list, so an empty list
 * means that nothing was made.
 */
#include "login/RoleCreateView.h"
#include "login/StartScreensFixture.h"
#include "ui/Image.h"

namespace palace {
namespace {

class RoleCreateViewTest : public StartScreensTest {
protected:
    RoleCreateViewTest() : login(account()) {}

    RoleCreateView& open() {
        return screens.open<RoleCreateView>(
            RoleCreateContext{.server = server,
                              .tables = shippedTables(),
                              .token = login.token,
                              .zone = 3,
                              .created = [this](const Role& role) { made.push_back(role); },
                              .random = &random});
    }

    std::string frameOf(std::string_view path) { return find<Image>(path).frameName(); }

    Login login;
    std::vector<Role> made;
    // One throw of the dice uses two numbers, so this is enough for two throws: the first names of
    // both lists, then the second ones.
    ScriptedRandom random{0, 0, 1, 1};
};

TEST_F(RoleCreateViewTest, OpensOnTheFirstCareerAsAWomanWithAnEmptyName) {
    auto& view = open();
    EXPECT_EQ(view.career(), 1);
    EXPECT_EQ(view.sex(), Sex::Female);
    EXPECT_EQ(view.nameInput().text(), "");
    EXPECT_EQ(centerOf("node_menu/node_sex/img_sex_select"), centerOf("node_menu/node_sex/btn_sex_female"));
    EXPECT_TRUE(find<Button>("node_menu/node_career/btn_career_1").selected());
    // The picture of the name carries the career and then the sex, 0 for a woman; the picture of
    // the description, checked in the next test, carries the career alone.
    EXPECT_EQ(frameOf("node_info/img_name"), "res/i18n_create_role_name_1_0.png");
    EXPECT_NE(find("node_role").descend("figure"), nullptr);
}

TEST_F(RoleCreateViewTest, TheCareerAndSexButtonsChangeTheLetteringTheRingAndTheFigure) {
    auto& view = open();
    tap("node_menu/node_career/btn_career_3");
    EXPECT_EQ(view.career(), 3);
    EXPECT_EQ(frameOf("node_info/img_name"), "res/i18n_create_role_name_3_0.png");
    EXPECT_EQ(frameOf("node_info/img_desc"), "res/i18n_create_role_desc_3.png");
    EXPECT_FALSE(find<Button>("node_menu/node_career/btn_career_1").selected());
    EXPECT_TRUE(find<Button>("node_menu/node_career/btn_career_3").selected());

    tap("node_menu/node_sex/btn_sex_male");
    EXPECT_EQ(view.sex(), Sex::Male);
    EXPECT_EQ(find("node_menu/node_sex/img_sex_select").position(), (Vec2{1087, 155}));
    EXPECT_EQ(find("node_role").children().size(), 1u) << "the new figure takes the place of the old";
}

TEST_F(RoleCreateViewTest, TheDiceWriteAFamilyNameABlankAndAGivenName) {
    auto& view = open();
    NicknameDataReader names(shippedTables());
    tap("node_name/btn_random");
    const std::string expected = concat(names.familyNames()[0].name, ' ', names.givenNames(Sex::Female)[0].name);
    EXPECT_EQ(view.nameInput().text(), expected);
    // The second throw must draw from the men's list and replace the name already written, not add
    // to it.
    tap("node_menu/node_sex/btn_sex_male");
    tap("node_name/btn_random");
    EXPECT_EQ(view.nameInput().text(), concat(names.familyNames()[1].name, ' ', names.givenNames(Sex::Male)[1].name));
}

TEST_F(RoleCreateViewTest, MakesTheRoleAndStartsTheGameWithIt) {
    open();
    tap("node_menu/node_career/btn_career_2");
    fill("node_name/Image_6", "沈眉庄");
    // Both taps fall before settle(), while the server's answer is still out, so a second request
    // would show as a second role or a refusal.
    const Vec2 enter = centerOf("node_func/btn_enter");
    tapAt(enter);
    tapAt(enter);  // a second tap while the first is out sends nothing
    settle();
    ASSERT_EQ(made.size(), 1u);
    // The sex was never touched, so it is the 0 of the woman the window opens on.
    EXPECT_EQ(made[0], (Role{.zone = 3, .name = "沈眉庄", .career = 2, .sex = 0}));
    EXPECT_EQ(screens.top(), nullptr);
}

TEST_F(RoleCreateViewTest, SaysWhyANameIsRefusedAndKeepsIt) {
    // Another account takes "Mei" in zone 3, the zone this window is opened for. The "mei" below
    // is refused all the same, so capitals do not make a name different.
    const Login rival = account("lady_li");
    role(rival, 3, "Mei");
    auto& view = open();
    struct Case {
        std::string name;
        std::string words;
    };
    // The length is counted in characters: "眉" is one character, though three bytes in UTF-8, and
    // would pass a limit of 2 to 14 bytes.
    const Case cases[] = {
        {"", "Please give your role a name."},
        {"眉", "A role name has 2 to 14 characters."},
        {"mei", "That name is already used in this zone."},
    };
    for (const auto& [name, words] : cases) {
        fill("node_name/Image_6", name);
        tap("node_func/btn_enter");
        settle();
        EXPECT_EQ(screens.message(), words) << name;
        EXPECT_EQ(view.nameInput().text(), name);
    }
    EXPECT_TRUE(made.empty());
}

TEST_F(RoleCreateViewTest, BackLeavesWithoutARole) {
    open();
    fill("node_name/Image_6", "沈眉庄");
    tap("node_func/btn_back");
    EXPECT_EQ(screens.top(), nullptr);
    // Gives a request that might have been sent the time to be answered, so that the empty list
    // proves something.
    settle();
    EXPECT_TRUE(made.empty());
}

}  // namespace
}  // namespace palace
