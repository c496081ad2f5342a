// The way into the account screens, for the client that wires them: the login screen at the start of the road, and the
// transfer hub that the game's settings open.
#pragma once

#include <functional>

#include "component/Screens.h"
#include "login/DeviceHome.h"
#include "platform/GameServer.h"

namespace palace {

/// Which front end takes the player's account: the login screen's own forms, or the account-SDK panels.
enum class AccountUi { forms, sdk };

/// What the account screens share.
struct AccountContext {
    GameServer& server;
    DeviceHome& home;  ///< The remembered login.
    AccountUi ui = AccountUi::forms;
    /// The player has an account and goes on to choose a zone.
    std::function<void(const Login& login)> loggedIn;
};

/// Opens the login screen as the scene, in the state that the remembered login gives. `context` outlives the screens.
void openLogin(Screens& screens, AccountContext& context);

/// Opens the account-transfer hub over whatever is shown.
void openTransferHub(Screens& screens, AccountContext& context);

}  // namespace palace
