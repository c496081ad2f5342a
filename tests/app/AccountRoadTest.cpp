/*
 * Walks an account through the screens of whole clients, by taps and typed text. In the first test
 * two devices share the fixture's server folder but have a home folder each, so that the new phone
 * can learn of the account only through the codes typed into it. The second test presses the
 * repair button and waits until its check is over.
 */
#include "app/WholeClientTest.h"
#include "login/AccountEntry.h"
#include "login/AutoRescueView.h"
#include "login/LoginView.h"
#include "mainui/MainUIView.h"
#include "modules/inherit_code/view/InheritCodeView.h"

namespace palace {
namespace {

using AccountRoadTest = WholeClientTest;

TEST_F(AccountRoadTest, AnAccountIssuesItsCodeInTheGameAndPlaysOnAnotherDevice) {
    InheritCode outdated, newest;
    {
        auto client = startClient("old_phone");
        ScreenDriver driver(client->screens());
        driver.settle();
        driver.tap("node_not_login/btn_user_login");
        driver.tap("node_acct_login/btn_reg_acct");
        driver.fill("node_acct_reg/img_reg_acct_name_bg", "jade_hall");
        driver.fill("node_acct_reg/img_reg_acct_psw_bg", "jade hall by the lake");
        driver.tap("node_acct_reg/btn_reg_acct_cfm");
        driver.tap("node_login/mid_node/btn_login");
        driver.fill("node_name/Image_6", "Lan Yue");
        driver.tap("node_func/btn_enter");
        ASSERT_NE(client->screens().find<MainUIView>(), nullptr);
        openTransferHub(client->screens(), client->account());  // as the game's settings do
        ASSERT_NE(client->screens().find<InheritCodeView>(), nullptr);
        // Two pairs are issued one after the other, so that the other device has one that was
        // replaced and one that is current.
        for (InheritCode* pair : {&outdated, &newest}) {
            driver.tap("node_public/btn_public");
            driver.tap("btn_confirm");
            *pair = {driver.find<Label>("txt_inherit_id").text(), driver.find<Label>("txt_inherit_code").text()};
            driver.tap("btn_close");
        }
    }
    // The old phone's client ended with the block above, so the role and its codes have to come
    // out of the shared server folder.
    auto client = startClient("new_phone");
    ScreenDriver driver(client->screens());
    driver.settle();
    driver.tap("node_not_login/lab_inherit");
    // The outdated pair goes first. The same two fields are filled again for the newest, so a
    // refusal has to leave the dialog open.
    for (const InheritCode& pair : {outdated, newest}) {
        driver.fill("img_inherit_id", pair.id);
        driver.fill("img_inherit_code", pair.code);
        driver.tap("btn_confirm");
    }
    ASSERT_NE(client->screens().find<InheritCodeIneritSuccessView>(), nullptr) << "only the newest code works";
    driver.tap("btn_confirm");
    driver.settle();
    ASSERT_EQ(client->screens().find<LoginView>()->state(), LoginView::State::loggedIn);
    EXPECT_EQ(client->zone()->roleName, "Lan Yue");
    driver.tap("node_login/mid_node/btn_login");
    EXPECT_NE(client->screens().find<MainUIView>(), nullptr) << "the role came along";
}

TEST_F(AccountRoadTest, TheRepairButtonChecksTheShippedContent) {
    auto client = startClient("device");
    ScreenDriver driver(client->screens());
    driver.settle();
    driver.tap("auto_rescue_btn");
    EXPECT_TRUE(driver.advanceUntil([&] { return !client->screens().find<AutoRescueView>()->checking(); }));
    EXPECT_TRUE(driver.shows("The game's content is sound.")) << testing::PrintToString(driver.texts());
}

}  // namespace
}  // namespace palace
