// The second step of a forgotten password: the mailed code and the new password, twice. The server then ends every
// login of the account.
#pragma once

#include "login/AccountEntry.h"
#include "login/LoginManager.h"
#include "ui/TextInput.h"

namespace palace {

class LoginResetPwdView : public Window {
public:
    static constexpr ViewName viewName = "LoginResetPwdView";

    /// Tells the player where the code went.
    LoginResetPwdView(Screens& screens, AccountContext& context, std::string account, const MailReceipt& receipt);

private:
    void sendCode();
    void reset();

    AccountContext& context_;
    std::string account_;
    TextInput& code_;
    TextInput& new_;
    TextInput& again_;
    RequestGuard request_;
};

}  // namespace palace
