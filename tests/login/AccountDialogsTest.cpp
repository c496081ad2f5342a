/*
 * Walks through the dialogs behind the user centre: binding a mailbox, resetting a forgotten
 * password and changing a known one. Each test registers an account on the embedded server, logs
 * in through the form and opens the user centre, then types into the dialogs by node path. Mailed
 * codes are read back from the server's outbox folder, so a code has to be requested before it can
 * be filled in.
 */
#include "login/AccountFixture.h"
#include "login/LoginBindEmailView.h"
#include "login/LoginChangePswView.h"
#include "login/LoginFindPwdView.h"
#include "login/LoginResetPwdView.h"
#include "login/LoginUserCentreView.h"
#include "login/LoginView.h"

namespace palace {
namespace {

class AccountDialogsTest : public AccountTest {
protected:
    // Registers on the server directly, then logs in through the form, and ends with the user
    // centre open. An ASSERT in a helper leaves just the helper, so after a failed login the
    // calling test still runs on.
    void loggedInAs(std::string_view account, std::string_view password) {
        registered(std::string(account), std::string(password));
        openLogin(screens, context);
        tap("node_not_login/btn_user_login");
        fill("node_acct_login/img_acct_login_name_bg", account);
        fill("node_acct_login/img_acct_login_psw_bg", password);
        tap("node_acct_login/btn_acct_login");
        ASSERT_EQ(screens.find<LoginView>()->state(), LoginView::State::loggedIn);
        tap("node_login/right_top_node/btn_user_center");
    }

    std::string outboxWords() const { return local.outbox().string(); }
};

TEST_F(AccountDialogsTest, BindAMailboxForgetThePasswordAndResetIt) {
    loggedInAs("peony_court", "first spring rain");
    EXPECT_TRUE(shows("peony_court"));
    tap("btn_bind_email");
    fill("Image_9_0", "peony@example.com");
    tap("btn_code");
    // The message names the outbox folder, so a player on the embedded server can find the mail.
    EXPECT_TRUE(screens.message().find(outboxWords()) != std::string_view::npos) << screens.message();
    fill("Image_9", mailedCode());
    tap("btn_bind");
    EXPECT_FALSE(screens.find<LoginBindEmailView>());
    EXPECT_EQ(screens.message(), "The mailbox peony@example.com is now bound to your account.");

    tap("btn_change_acct");
    EXPECT_FALSE(screens.find<LoginUserCentreView>());
    EXPECT_EQ(screens.find<LoginView>()->state(), LoginView::State::notLoggedIn);
    EXPECT_FALSE(home->login());

    tap("node_not_login/btn_user_login");
    fill("node_acct_login/img_acct_login_name_bg", "peony_court");
    tap("node_acct_login/lab_forgot");
    // The name typed in the login form is carried over into the dialog that asks for a reset.
    EXPECT_EQ(find<TextInput>("Image_9/input").text(), "peony_court");
    tap("btn_ok");
    ASSERT_TRUE(screens.find<LoginResetPwdView>());
    EXPECT_TRUE(screens.message().find(outboxWords()) != std::string_view::npos) << screens.message();
    // The three fields are, in this order, the mailed code, the new password and its repetition.
    fill("Image_9_0_0", mailedCode());
    fill("Image_9_0", "second spring rain");
    fill("Image_9", "second spring rain");
    // Both password fields now hold these words, so finding them on the screen would mean that one
    // is not masked.
    EXPECT_FALSE(shows("second spring rain"));
    tap("btn_ok");
    EXPECT_FALSE(screens.find<LoginResetPwdView>());

    // The form behind the dialogs still has the account name, so the new password is enough to log
    // in.
    EXPECT_EQ(find<TextInput>("node_acct_login/img_acct_login_name_bg/input").text(), "peony_court");
    fill("node_acct_login/img_acct_login_psw_bg", "second spring rain");
    tap("node_acct_login/btn_acct_login");
    EXPECT_EQ(screens.find<LoginView>()->state(), LoginView::State::loggedIn);
}

TEST_F(AccountDialogsTest, AChangeOfPasswordIsCheckedAndKeepsWhatWasTypedWhenRefused) {
    loggedInAs("bamboo_grove", "green stalks sway");
    tap("btn_change_pwd");
    // Each row breaks one rule and satisfies the others: no old password, a new one of 5
    // characters where 8 are needed, a repetition that differs in its last letter, and a wrong old
    // password.
    const struct {
        std::string_view old, fresh, again, words;
    } refusals[] = {
        {"", "new enough words", "new enough words", "Please enter your old password."},
        {"green stalks sway", "short", "short", "8 to 64 characters"},
        {"green stalks sway", "new enough words", "new enough wordz", "The two new passwords differ."},
        {"wrong old words", "new enough words", "new enough words", "The old password is wrong."},
    };
    for (const auto& [old, fresh, again, words] : refusals) {
        fill("Image_9_0_0", old);
        fill("Image_9_0", fresh);
        fill("Image_9", again);
        tap("btn_ok");
        EXPECT_TRUE(screens.find<LoginChangePswView>()) << words;
        EXPECT_TRUE(screens.message().find(words) != std::string_view::npos) << screens.message();
        EXPECT_EQ(find<TextInput>("Image_9/input").text(), again);
    }
    // The new password itself is not typed again: the dialog must still hold it from the last
    // refused row, or this change would be refused as well.
    fill("Image_9_0_0", "green stalks sway");
    fill("Image_9", "new enough words");
    tap("btn_ok");
    EXPECT_FALSE(screens.find<LoginChangePswView>());
}

TEST_F(AccountDialogsTest, AWrongCodeKeepsTheDialogAndASecondTapMailsOnce) {
    loggedInAs("lotus_lantern", "floating on water");
    tap("btn_bind_email");
    fill("Image_9_0", "not a mailbox");
    tap("btn_code");
    EXPECT_EQ(screens.message(), "Please enter a mailbox address, such as name@example.com.");
    fill("Image_9_0", "lotus@example.com");
    const int before = server.requests;
    const Vec2 button = centerOf("btn_code");
    // Press and release are sent on their own so that the second tap follows while the first
    // request is still unanswered. The count must then rise by one, not two.
    press(button);
    release(button);
    tapAt(button);
    EXPECT_EQ(server.requests, before + 1);
    // Picks a code that is sure to be wrong: 000000, or 111111 should the mailed code happen to be
    // 000000.
    fill("Image_9", mailedCode() == "000000" ? "111111" : "000000");
    tap("btn_bind");
    EXPECT_TRUE(screens.find<LoginBindEmailView>());
    EXPECT_TRUE(screens.message().find("check code is wrong") != std::string_view::npos) << screens.message();
    EXPECT_EQ(find<TextInput>("Image_9_0/input").text(), "lotus@example.com");
    tap("btn_cancel");
    EXPECT_FALSE(screens.find<LoginBindEmailView>());
    tap("btn_close");
    EXPECT_FALSE(screens.find<LoginUserCentreView>());
}

}  // namespace
}  // namespace palace
