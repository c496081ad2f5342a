// Binds a mailbox to the account in use, proven by a code that the server mails there.
#pragma once

#include "login/AccountEntry.h"
#include "login/LoginManager.h"
#include "ui/TextInput.h"

namespace palace {

class LoginBindEmailView : public Window {
public:
    static constexpr ViewName viewName = "LoginBindEmailView";

    LoginBindEmailView(Screens& screens, AccountContext& context, Login login);

private:
    void sendCode();
    void bind();

    AccountContext& context_;
    Login login_;
    TextInput& email_;
    TextInput& code_;
    RequestGuard request_;
};

}  // namespace palace
