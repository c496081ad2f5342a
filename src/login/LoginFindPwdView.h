// The first step of a forgotten password: the account's name, for which the server mails a code to the bound mailbox.
#pragma once

#include "login/AccountEntry.h"
#include "login/LoginManager.h"
#include "ui/TextInput.h"

namespace palace {

class LoginFindPwdView : public Window {
public:
    static constexpr ViewName viewName = "LoginFindPwdView";

    /// `account` is what the account form holds.
    LoginFindPwdView(Screens& screens, AccountContext& context, std::string account);

private:
    void verify();

    AccountContext& context_;
    TextInput& account_;
    RequestGuard request_;
};

}  // namespace palace
