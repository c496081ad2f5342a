/*
 * Plays through the login screen as a player would, by tapping nodes, typing into fields and
 * pressing keys, and checks the state of the view, the login kept on the device and the requests
 * that reached the server. The view shows one group of nodes for each state, and the helpers rely
 * on starting from the right one. Restarts and closed windows replace the view, so it is looked up
 * anew each time. The last tests cover the repair view, whose check of the content runs on its own
 * thread.
 */
#include <thread>

#include "login/AccountFixture.h"
#include "login/AutoRescueView.h"
#include "login/LoginView.h"

namespace palace {
namespace {

class LoginViewTest : public AccountTest {
protected:
    // Expects a login screen to be open, since the result of the search is dereferenced unchecked.
    // Do not keep the reference across a restart or after closing the windows.
    LoginView& view() { return *screens.find<LoginView>(); }

    // Must start in the state that is not logged in, where the first button is shown. It sends the
    // form but does not check the outcome, so it also serves for refusals.
    void registerAs(std::string_view account, std::string_view password) {
        tap("node_not_login/btn_user_login");
        tap("node_acct_login/btn_reg_acct");
        fill("node_acct_reg/img_reg_acct_name_bg", account);
        fill("node_acct_reg/img_reg_acct_psw_bg", password);
        tap("node_acct_reg/btn_reg_acct_cfm");
    }
};

TEST_F(LoginViewTest, OnlyTheGroupOfTheStateIsShown) {
    openLogin(screens, context);
    // Writes one digit for each group, in the order of the list, so "01000" means that the second
    // group, for a player who is not logged in, is the one shown.
    const auto shownGroups = [&] {
        std::string shown;
        for (const char* group : {"node_update", "node_not_login", "node_acct_login", "node_acct_reg", "node_login"})
            shown += find(group).visible() ? '1' : '0';
        return shown;
    };
    EXPECT_EQ(shownGroups(), "01000");
    EXPECT_FALSE(shows("账号或密码错误"));
    tap("node_not_login/btn_user_login");
    EXPECT_EQ(shownGroups(), "00100");
    tap("node_acct_login/btn_reg_acct");
    EXPECT_EQ(shownGroups(), "00010");
    view().showProgress("更新资源", 42);
    EXPECT_EQ(shownGroups(), "10000");
    EXPECT_TRUE(shows("更新资源...42%"));
}

TEST_F(LoginViewTest, RegistrationLogsInAndTheNextStartGoesStraightToTheLoggedInState) {
    openLogin(screens, context);
    registerAs("willow_01", "plum blossom rain");
    EXPECT_EQ(view().state(), LoginView::State::loggedIn);
    EXPECT_EQ(entered, std::vector<std::string>{"willow_01"});
    ASSERT_TRUE(home->login());
    EXPECT_EQ(home->login()->account, "willow_01");

    // The login is resumed from the device's folder, and the callback runs again as it does after
    // a login by hand. That is why the name is in the list twice.
    restart();
    EXPECT_EQ(view().state(), LoginView::State::loggedIn);
    EXPECT_EQ(entered, (std::vector<std::string>{"willow_01", "willow_01"}));
}

TEST_F(LoginViewTest, ARefusedRegistrationSaysWhyAndKeepsWhatWasTyped) {
    // Takes the name through the embedded server directly, so this registration is not in the
    // count checked at the end.
    registered("taken_name", "whatever it is");
    openLogin(screens, context);
    const struct {
        std::string_view account, password, words;
    } cases[] = {
        {"abc", "long enough", "4 to 32 Latin letters"},
        {"wei-ling", "long enough", "4 to 32 Latin letters"},
        {"wei_ling", "short", "8 to 64 characters"},
        {"taken_name", "long enough", "That account name is taken"},
    };
    for (const auto& [account, password, words] : cases) {
        // Each case starts on a fresh screen, so an error or a text from the case before cannot
        // satisfy the checks.
        screens.closeAll();
        openLogin(screens, context);
        registerAs(account, password);
        EXPECT_EQ(view().state(), LoginView::State::registration) << account;
        EXPECT_TRUE(find("node_acct_reg/lab_reg_error").visible());
        EXPECT_TRUE(shows(words)) << account;
        EXPECT_EQ(find<TextInput>("node_acct_reg/img_reg_acct_name_bg/input").text(), account);
    }
    EXPECT_EQ(server.requests, 1);  // only the well-formed one went to the server
}

TEST_F(LoginViewTest, AWrongPasswordShowsTheErrorLineAndASecondTapSendsNothing) {
    registered("mei_hua", "snow on the eaves");
    openLogin(screens, context);
    tap("node_not_login/btn_user_login");
    fill("node_acct_login/img_acct_login_name_bg", "mei_hua");
    fill("node_acct_login/img_acct_login_psw_bg", "rain on the eaves");
    const Vec2 button = centerOf("node_acct_login/btn_acct_login");
    // Two quick taps without settling in between: the second arrives while the first request is
    // unanswered and must not send another. The loop's variable hides the helper of the same name,
    // so the taps are made from press and release.
    for (int tap = 0; tap < 2; ++tap) {
        press(button);
        release(button);
    }
    settle();
    EXPECT_EQ(server.requests, 1);
    EXPECT_TRUE(find("node_acct_login/lab_error").visible());
    // The line may hold the words in either language.
    EXPECT_TRUE(shows("账号或密码错误") || shows("The account or the password is wrong."));

    fill("node_acct_login/img_acct_login_psw_bg", "snow on the eaves");
    // The enter key sends the form like its button does. The account name is not typed again, so
    // the refusal must have kept it.
    key(KeyCode::enter);
    EXPECT_EQ(view().state(), LoginView::State::loggedIn);
}

TEST_F(LoginViewTest, PasswordsAreMaskedUntilTheRegistrationAsksToShowThem) {
    openLogin(screens, context);
    tap("node_not_login/btn_user_login");
    fill("node_acct_login/img_acct_login_psw_bg", "jade hairpin");
    EXPECT_FALSE(shows("jade hairpin"));
    tap("node_acct_login/btn_reg_acct");
    fill("node_acct_reg/img_reg_acct_psw_bg", "silver comb");
    EXPECT_FALSE(shows("silver comb"));
    tap("node_acct_reg/cb_show_pwd");
    EXPECT_TRUE(shows("silver comb"));
    // The words beside the box switch it as well, here back to masked.
    tap("node_acct_reg/lab_show_pwd");
    EXPECT_FALSE(shows("silver comb"));
}

TEST_F(LoginViewTest, QuickLoginMakesAGuestAndShowsItsPasswordOnce) {
    openLogin(screens, context);
    tap("node_not_login/btn_quick_login");
    ASSERT_FALSE(server.guestPassword.empty());
    EXPECT_TRUE(shows(server.guestPassword));
    // The password is gone once this dialog closes, so the player has to note it down while it is
    // open.
    tap("btn_ok");
    EXPECT_FALSE(shows(server.guestPassword));
    EXPECT_EQ(view().state(), LoginView::State::loggedIn);
    EXPECT_EQ(entered.size(), 1u);
}

TEST_F(LoginViewTest, TheAccountFormLeadsBackToQuickLoginByItsLinkAndTheBackKey) {
    openLogin(screens, context);
    tap("node_not_login/btn_user_login");
    tap("node_acct_login/lab_back");
    EXPECT_EQ(view().state(), LoginView::State::notLoggedIn);
    tap("node_not_login/btn_user_login");
    tap("node_acct_login/btn_reg_acct");
    // The back key goes one step at a time, from registration to the account form and from there
    // to the first choice.
    key(KeyCode::back);
    EXPECT_EQ(view().state(), LoginView::State::accountLogin);
    key(KeyCode::back);
    EXPECT_EQ(view().state(), LoginView::State::notLoggedIn);
}

TEST_F(LoginViewTest, AnEndedLoginAsksForTheAccountAgain) {
    openLogin(screens, context);
    registerAs("lotus_pond", "morning dew drops");
    // The password is changed on another device, which ends this one's login.
    std::optional<Answer<Done>> changed;
    // The inner request needs the token of this login, so it is sent from within the reply to the
    // outer one. Delivery goes on until the second answer has come; both requests use the embedded
    // server directly and are not counted.
    local.logIn("lotus_pond", "morning dew drops", [&](const Answer<Login>& login) {
        local.changePassword(login->token, "morning dew drops", "evening dew drops",
                             [&](const Answer<Done>& done) { changed = done; });
    });
    while (!changed) local.deliverAnswers();
    ASSERT_TRUE(*changed);
    restart();
    // The stored login is refused by the server, so the device forgets it but still offers the
    // account's name, both on the screen and in the form.
    EXPECT_EQ(view().state(), LoginView::State::notLoggedIn);
    EXPECT_FALSE(home->login());
    EXPECT_TRUE(shows("lotus_pond"));
    tap("node_not_login/btn_user_login");
    EXPECT_EQ(find<TextInput>("node_acct_login/img_acct_login_name_bg/input").text(), "lotus_pond");
}

TEST_F(LoginViewTest, TheArrowListsTheAccountsOfThisDevice) {
    openLogin(screens, context);
    tap("node_not_login/btn_user_login");
    tap("node_acct_login/act_name_list_img");
    EXPECT_TRUE(shows("No account has logged in on this device yet."));
    // Goes back by a direct call to the state from which registering starts, without logging out
    // or restarting.
    view().showNotLoggedIn();
    registerAs("first_one", "first password");
    view().showNotLoggedIn();
    registerAs("second_one", "second password");
    view().showAccountLogin();
    tap("node_acct_login/act_name_list_img");
    EXPECT_TRUE(shows("second_one"));
    // Both rows of the list may have nodes of this name; the path finds the first, which is the
    // account used last.
    tap("node_acct_login/node_acct_list/lab_account");  // the newest is on top
    EXPECT_EQ(find<TextInput>("node_acct_login/img_acct_login_name_bg/input").text(), "second_one");
    // Choosing an account removes the list from the form instead of just hiding it.
    EXPECT_FALSE(find("node_acct_login").child("node_acct_list"));
}

TEST_F(LoginViewTest, QqAndUnwiredRoadSayWhyNothingHappens) {
    openLogin(screens, context);
    registerAs("rose_garden", "thorny stems");
    tap("node_login/right_top_node/btn_connect_qq");
    EXPECT_EQ(screens.message(), "QQ sign-in is not available on this device.");
    // No function for this road has been set in the context, so the tap is answered with a
    // message.
    tap("node_login/mid_node/btn_login");
    EXPECT_EQ(screens.message(), "This is not part of this client.");
    int chosen = 0;
    // Set while the login screen is already open, so the view must look at the context when tapped
    // and not when it is built.
    context.chooseZone = [&] { ++chosen; };
    tap("node_login/mid_node/img_select_zone");
    EXPECT_EQ(chosen, 1);
}

TEST_F(LoginViewTest, TheRepairButtonChecksTheContentAndReportsIt) {
    // The three rows are a check that finds nothing, one that finds two faults, and no check at
    // all. The last is an empty function, which the view must notice before calling it.
    const struct {
        AutoRescueView::Check check;
        std::string_view words;
    } cases[] = {
        {[] { return std::vector<std::string>{}; }, "The game's content is sound."},
        {[] {
             return std::vector<std::string>{"src/data/item:3:1: id: 7 is used twice", "b"};
         },
         "2 faults were found"},
        {{}, "This client has no check of its content."},
    };
    for (const auto& [check, words] : cases) {
        context.checkContent = check;
        screens.closeAll();
        openLogin(screens, context);
        tap("auto_rescue_btn");
        // The check runs on a thread of its own.
        EXPECT_TRUE(advanceUntil([&] { return !screens.find<AutoRescueView>()->checking(); })) << words;
        EXPECT_TRUE(shows(words)) << words;
        tap("btn_ok");
        EXPECT_FALSE(screens.find<AutoRescueView>());
    }
}

TEST_F(LoginViewTest, TheRepairViewCanBeLeftWhileItsCheckRuns) {
    context.checkContent = [] {
        // Keeps the check busy for 300 milliseconds, long enough for the view to be closed before
        // it ends.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        return std::vector<std::string>{};
    };
    openLogin(screens, context);
    tap("auto_rescue_btn");
    ASSERT_TRUE(screens.find<AutoRescueView>()->checking());
    key(KeyCode::back);
    EXPECT_FALSE(screens.find<AutoRescueView>());
    // Opens a second view while the first check may still be running. The first thread must not
    // touch its closed view when it ends, nor disturb the new one.
    tap("auto_rescue_btn");  // the one before runs on and ends by itself
    EXPECT_TRUE(screens.find<AutoRescueView>());
}

}  // namespace
}  // namespace palace
