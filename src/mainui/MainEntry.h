// The way into the game once a role is chosen: the main screen, with the player's role and the services it needs.
#pragma once

#include <functional>

#include "common/table/TableStore.h"
#include "component/Screens.h"
#include "mainui/GuideBattles.h"
#include "platform/GameServer.h"

namespace palace {

/// What the game's screens share. It outlives them.
struct GameSession {
    TableStore& tables;
    GameServer& server;
    Login login;
    Role role;  ///< As the server last answered it.
    /// The settings window's one way out: the account-transfer hub.
    std::function<void()> openTransferHub;
    /// Where the tutorial's guide battles are fought: the game's own. Null: this client's stand-in, which has none.
    GuideBattles* guideBattles = nullptr;
};

/// Opens the main screen as the scene.
void enterGame(Screens& screens, GameSession& session);

}  // namespace palace
