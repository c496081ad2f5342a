/*
 * Offers the account's actions as buttons that open a further window or leave the account, handing
 * on the same context and login.
 */
#include "login/LoginUserCentreView.h"

#include "login/LoginBindEmailView.h"
#include "login/LoginChangePswView.h"
#include "login/LoginManager.h"

namespace palace {
namespace {

constexpr float accountWidth = 220;  // from the label's left end to the panel's right edge

}  // namespace

LoginUserCentreView::LoginUserCentreView(Screens& screens, AccountContext& context, Login login)
    : Window(screens, "res/ui/login/user_center") {
    find<Label>("lb_account").setText(login.account).setMaxWidth(accountWidth);
    find("btn_close").onTap([this] { close(); });
    // These handlers copy login, as the constructor's parameter is gone by the time of a tap;
    // context is only referred to and must outlive the window.
    find("btn_bind_email").onTap([this, &context, login] { this->screens().open<LoginBindEmailView>(context, login); });
    find("btn_change_pwd").onTap([this, &context, login] { this->screens().open<LoginChangePswView>(context, login); });
    find("btn_change_acct").onTap([this, &context, login] {
        close();
        leaveAccount(this->screens(), context, login);
    });
}

}  // namespace palace
