/*
 * Walks through the account panels that lie over the login view: choice, registration, login,
 * password help, guest and automatic login. Two things are watched throughout, the panel that is
 * showing and the list of accounts that have entered. When a login succeeds the panels close and
 * the login view below reports it, so a missing panel view is an expected result here. restart()
 * stands for the next start of the client, where the account kept from the last one matters.
 */
#include "login/AccountFixture.h"
#include "login/LoginView.h"
#include "login/OrvastSdkView.h"

namespace palace {
namespace {

class OrvastSdkViewTest : public AccountTest {
protected:
    // The login reads this choice from the context, so it has to be set before openLogin().
    OrvastSdkViewTest() { context.ui = AccountUi::sdk; }

    // Null once the panels are closed, which the tests use as a check. loginState() in contrast
    // needs the login view to be open.
    OrvastSdkView* panels() { return screens.find<OrvastSdkView>(); }
    LoginView::State loginState() { return screens.find<LoginView>()->state(); }
};

TEST_F(OrvastSdkViewTest, RegisterThenTheNextStartLogsInByItselfUnlessCancelled) {
    openLogin(screens, context);
    ASSERT_TRUE(panels());
    EXPECT_EQ(panels()->panel(), OrvastSdkView::Panel::choice);
    tap("def_node/btn_reg");
    fill("reg_node/user_name_bg", "orchid_hall");
    fill("reg_node/psw_bg", "fragrant orchids");
    fill("reg_node/cfm_psw_bg", "fragrant orchidz");
    tap("reg_node/btn_ok");
    EXPECT_EQ(screens.message(), "The two new passwords differ.");
    // A refusal leaves the other fields filled, so mending the repeated password is enough, and
    // Enter does the work of the button.
    fill("reg_node/cfm_psw_bg", "fragrant orchids");
    key(KeyCode::enter);
    EXPECT_FALSE(panels());
    EXPECT_EQ(loginState(), LoginView::State::loggedIn);

    restart();
    EXPECT_EQ(panels()->panel(), OrvastSdkView::Panel::autoLogin);
    // A tenth of a second more than the delay, so that the login has surely been sent before
    // settle() waits for its answer.
    advance(OrvastSdkView::autoLoginDelay + 0.1f);
    settle();
    EXPECT_FALSE(panels());
    EXPECT_EQ(entered, (std::vector<std::string>{"orchid_hall", "orchid_hall"}));

    restart();
    tap("auto_login_node/btn_cancel");
    advance(OrvastSdkView::autoLoginDelay + 0.1f);
    settle();
    EXPECT_EQ(panels()->panel(), OrvastSdkView::Panel::choice);
    // The full delay has passed again, yet the count stays at 2, one for the registration and one
    // for the automatic login: cancelling stopped the timer and did more than hide the panel.
    EXPECT_EQ(entered.size(), 2u);
}

TEST_F(OrvastSdkViewTest, AGuestSeesItsPasswordOnceCanSaveAPictureAndLeaves) {
    openLogin(screens, context);
    tap("def_node/btn_guess");
    EXPECT_EQ(panels()->panel(), OrvastSdkView::Panel::guest);
    EXPECT_TRUE(shows(server.guestPassword));
    EXPECT_TRUE(entered.empty());  // not before the player has seen it
    tap("guess_node/btn_ok");
    const auto pictures = scratch.path() / "device/pictures";
    ASSERT_TRUE(std::filesystem::exists(pictures));
    EXPECT_FALSE(std::filesystem::is_empty(pictures));
    EXPECT_TRUE(screens.message().find("The picture is saved as") != std::string_view::npos);
    // Closing the guest's panel completes the login, whereas closing the choice leaves the player
    // logged out, as the Facebook test shows.
    tap("btn_close");
    EXPECT_FALSE(panels());
    EXPECT_EQ(entered.size(), 1u);
    EXPECT_EQ(loginState(), LoginView::State::loggedIn);
}

TEST_F(OrvastSdkViewTest, TheLoginPanelRefusesInWordsAndLeadsToThePasswordHelp) {
    registered("plum_study", "ink and brush");
    openLogin(screens, context);
    tap("def_node/login_btn");
    fill("login_node/user_name_bg", "plum_study");
    fill("login_node/psw_bg", "ink and paper");
    tap("login_node/btn_ok");
    EXPECT_EQ(screens.message(), "The account or the password is wrong.");
    EXPECT_EQ(panels()->panel(), OrvastSdkView::Panel::login);

    tap("login_node/lab_forgot");
    EXPECT_EQ(panels()->panel(), OrvastSdkView::Panel::passwordHelp);
    EXPECT_TRUE(shows("example_help_01"));
    tap("find_psw_node/find_psw_return_btn");
    // The name typed before the detour to the help is still there; only the password is filled in
    // anew.
    EXPECT_EQ(find<TextInput>("login_node/user_name_bg/input").text(), "plum_study");
    fill("login_node/psw_bg", "ink and brush");
    tap("login_node/btn_ok");
    EXPECT_FALSE(panels());
    EXPECT_EQ(entered, std::vector<std::string>{"plum_study"});
}

TEST_F(OrvastSdkViewTest, FacebookIsUnavailableAndTheChoiceCanBeLeftAndOpenedAgain) {
    openLogin(screens, context);
    tap("def_node/btn_fb");
    EXPECT_EQ(screens.message(), "Facebook sign-in is not available on this device.");
    EXPECT_FALSE(find("reg_node").visible());
    tap("btn_close");
    EXPECT_FALSE(panels());
    EXPECT_EQ(loginState(), LoginView::State::notLoggedIn);
    tap("node_not_login/btn_user_login");
    ASSERT_TRUE(panels());
    tap("def_node/btn_reg");
    // From an inner panel the back key goes one step up to the choice and does not close the
    // panels.
    key(KeyCode::back);
    EXPECT_EQ(panels()->panel(), OrvastSdkView::Panel::choice);
}

}  // namespace
}  // namespace palace
