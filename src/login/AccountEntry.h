// The way into the account screens, for the client that wires them: the login screen at the start of the road, and the
// transfer hub that the game's settings open.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "component/Screens.h"
#include "login/DeviceHome.h"
#include "platform/GameServer.h"
#include "platform/SocialService.h"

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

    /// Checks the installed content for the repair button: each line is one fault. It may take a while, and runs off
    /// the game thread. Empty: this client has no check.
    std::function<std::vector<std::string>()> checkContent = {};
    /// Facebook and QQ; null for a device without them.
    SocialService* social = nullptr;

    /// What the logged-in state's zone bar, enter button and notice button do. The client wires them; while one is
    /// empty, its control says that it is not in this client.
    Callback chooseZone = {};
    Callback enterZone = {};
    Callback openNotices = {};
    /// The player has left the account in use; the login screen asks for another.
    Callback loggedOut = {};
};

/// Opens the login screen as the scene, in the state that the remembered login gives, with the account-SDK panels
/// over it when `context.ui` asks for them. `context` outlives the screens.
void openLogin(Screens& screens, AccountContext& context);

/// Opens the account-transfer hub over whatever is shown.
void openTransferHub(Screens& screens, AccountContext& context);

/// Opens the entry of an inherit ID and code, which brings an account to this device. Once the player has read that
/// the data was taken over, the login screen opens again with that account.
void openCodeEntry(Screens& screens, AccountContext& context);

}  // namespace palace
