// The user centre: the account in use, and the ways to bind a mailbox, change the password or switch account.
#pragma once

#include "login/AccountEntry.h"

namespace palace {

class LoginUserCentreView : public Window {
public:
    static constexpr ViewName viewName = "LoginUserCentreView";

    LoginUserCentreView(Screens& screens, AccountContext& context, Login login);
};

}  // namespace palace
