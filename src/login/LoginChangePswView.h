// Changes the password of the account in use. The server then ends the account's logins on other devices.
#pragma once

#include "login/AccountEntry.h"
#include "login/LoginManager.h"
#include "ui/TextInput.h"

namespace palace {

class LoginChangePswView : public Window {
public:
    static constexpr ViewName viewName = "LoginChangePswView";

    LoginChangePswView(Screens& screens, AccountContext& context, Login login);

private:
    void change();

    AccountContext& context_;
    Login login_;
    TextInput& old_;
    TextInput& new_;
    TextInput& again_;
    RequestGuard request_;
};

/// Why two new passwords cannot be used, in words; none if they can.
std::optional<std::string> newPasswordFault(const std::string& password, const std::string& again, Language language);

/// A password field over a marker image of an account dialog.
TextInput& passwordInput(Widget& marker);

}  // namespace palace
