/*
 * Moves an account from one device to another with an inherit code, a pair of an id and a code.
 * The fixture adds a second device folder and context to the one server and switches between the
 * devices by closing all windows and opening the login screen with the other context. Codes are
 * issued in the hub on the old device and typed in on the new one, and the account that each
 * device's home remembers shows who holds it afterwards.
 */
#include "login/AccountFixture.h"
#include "login/LoginView.h"
#include "modules/inherit_code/view/InheritCodeView.h"

namespace palace {
namespace {

/// Two devices on one server, shown one after the other on the same screens.
class AccountTransferTest : public AccountTest {
protected:
    // Leaves the old device logged in, which issuing a code requires.
    void logInOnOldDevice() {
        registered("moon_gate", "silver moon gate");
        openLogin(screens, context);
        tap("node_not_login/btn_user_login");
        fill("node_acct_login/img_acct_login_name_bg", "moon_gate");
        fill("node_acct_login/img_acct_login_psw_bg", "silver moon gate");
        tap("node_acct_login/btn_acct_login");
    }

    // Expects the hub to be on top and leaves it there, so it can be called several times in a
    // row. The pair is read from the labels, as a player would copy it.
    InheritCode issueCode() {
        tap("node_public/btn_public");
        tap("btn_confirm");
        EXPECT_TRUE(screens.find<InheritCodeConfirmView>());
        InheritCode pair{find<Label>("txt_inherit_id").text(), find<Label>("txt_inherit_code").text()};
        EXPECT_NE(pair.id, "Text Label");
        tap("btn_close");
        return pair;
    }

    // The old device's folder is left as it is, so a later restart can start from it again.
    void toNewDevice() {
        screens.closeAll();
        openLogin(screens, newContext);
        settle();
    }

    void enter(const InheritCode& pair) {
        fill("img_inherit_id", pair.id);
        fill("img_inherit_code", pair.code);
        tap("btn_confirm");
    }

    // A sibling of the first device's folder, so the two homes share nothing but the server.
    DeviceHome newHome{scratch.path() / "new_device"};
    AccountContext newContext{server, newHome, AccountUi::forms,
                              [this](const Login& login) { entered.push_back("new device: " + login.account); }};
};

TEST_F(AccountTransferTest, TheNewestCodeTakesTheAccountToAnotherDeviceAndAnOutdatedOneIsRefused) {
    logInOnOldDevice();
    openTransferHub(screens, context);
    const InheritCode outdated = issueCode();
    const InheritCode newest = issueCode();
    EXPECT_NE(outdated, newest);
    tap("node_check/btn_check");
    EXPECT_EQ(find<Label>("txt_inherit_id").text(), newest.id);
    EXPECT_EQ(find<Label>("txt_inherit_code").text(), newest.code);
    tap("btn_close");
    // The first close leaves the view of the current code, the second the hub itself.
    tap("btn_close");
    EXPECT_FALSE(screens.find<InheritCodeView>());

    toNewDevice();
    tap("node_not_login/lab_inherit");
    enter(outdated);
    // A refusal keeps the entry view open with the typed code, so the player can correct it.
    EXPECT_TRUE(screens.find<InheritCodeInheritView>());
    EXPECT_TRUE(screens.message().find("a newer code has been issued") != std::string_view::npos) << screens.message();
    EXPECT_EQ(find<TextInput>("img_inherit_code/input").text(), outdated.code);
    enter(newest);
    ASSERT_TRUE(screens.find<InheritCodeIneritSuccessView>());
    ASSERT_TRUE(newHome.login());
    EXPECT_EQ(newHome.login()->account, "moon_gate");
    tap("btn_confirm");
    EXPECT_EQ(screens.find<LoginView>()->state(), LoginView::State::loggedIn);
    EXPECT_EQ(entered.back(), "new device: moon_gate");

    // The old device still has its record on disk, but the server no longer resumes that login
    // once the account has moved.
    restart();  // the old device
    EXPECT_EQ(screens.find<LoginView>()->state(), LoginView::State::notLoggedIn);
}

TEST_F(AccountTransferTest, RedeemingAsksFirstWhenTheDeviceHoldsAnotherAccount) {
    logInOnOldDevice();
    openTransferHub(screens, context);
    const InheritCode pair = issueCode();

    // Without this callback, logging in on the new device stops at the login screen and adds
    // nothing to the list of entered accounts.
    newContext.loggedIn = {};
    const Login other = registered("willow_bank", "green willow bank");
    // Writes the login into the home directly, so the login screen resumes it without the form
    // being filled in.
    newHome.remember(other);
    toNewDevice();
    ASSERT_EQ(screens.find<LoginView>()->state(), LoginView::State::loggedIn);
    openCodeEntry(screens, newContext);
    const int before = server.requests;
    enter(pair);
    EXPECT_TRUE(shows("willow_bank"));
    tap("btn_cancel");
    // Cancelling the question must not have sent the pair, since a redeemed pair cannot be used
    // again.
    EXPECT_EQ(server.requests, before);
    // The pair is not typed again: the entry view has kept it through the cancelled question.
    tap("btn_confirm");
    tap("btn_ok");
    ASSERT_TRUE(screens.find<InheritCodeIneritSuccessView>());
    EXPECT_EQ(newHome.login()->account, "moon_gate");
    tap("btn_close");
    EXPECT_EQ(screens.find<LoginView>()->login()->account, "moon_gate");

    // The same pair again, now that it has been redeemed. The question comes up once more, so the
    // refusal appears after it is confirmed.
    openCodeEntry(screens, newContext);
    enter(pair);
    tap("btn_ok");
    EXPECT_TRUE(screens.message().find("wrong") != std::string_view::npos) << "a used code: " << screens.message();
}

TEST_F(AccountTransferTest, TheHubCanBeLeftWithoutIssuingAndSaysWhenThereIsNoCodeYet) {
    logInOnOldDevice();
    openTransferHub(screens, context);
    tap("node_check/btn_check");
    EXPECT_EQ(screens.message(), "No inherit code has been issued for this account yet.");
    for (const char* way : {"btn_close", "btn_close_2"}) {
        tap("node_public/btn_public");
        tap(way);
        EXPECT_FALSE(screens.find<InheritCodePublicView>()) << way;
    }
    // Still no code to show, so neither way of leaving has issued one.
    tap("node_check/btn_check");
    EXPECT_FALSE(screens.find<InheritCodeCheckView>());
}

}  // namespace
}  // namespace palace
