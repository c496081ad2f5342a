// The whole client short of its loop: it builds the services and hands them to the screens, and leads the player's
// road from start-up through login and zone selection to a role. `main` feeds it a display's events; a test feeds it
// its own.
#pragma once

#include <memory>
#include <optional>

#include "app/Locations.h"
#include "common/table/TableStore.h"
#include "component/Screens.h"
#include "login/AccountEntry.h"
#include "login/LoginUpdateMgr.h"
#include "mainui/MainEntry.h"
#include "server/LocalGameServer.h"

namespace palace {

struct ClientOptions {
    Language language = Language::English;
    Locations locations = Locations::ofThisBuild();
    /// The device's folder, which remembers its login. Empty: a folder of this run alone, removed at its end.
    std::filesystem::path home = {};
    /// The embedded server's folder. Empty: `server` inside the home.
    std::filesystem::path server = {};
    AccountUi accountUi = AccountUi::forms;
    /// How hard the server makes a password hash; tests take the least.
    PasswordCost passwordCost = PasswordCost::interactive();
};

/// `$XDG_DATA_HOME/palace`, or `~/.local/share/palace`.
std::filesystem::path userDataFolder();

class Client {
public:
    /// Opens no window yet. Throws `DeviceHomeError` if the home cannot be read.
    Client(Platform platform, const ClientOptions& options);
    ~Client();

    /// Opens the first screen of the player's road: the update screen, then the login screen.
    void start();

    Screens& screens() { return *screens_; }
    TableStore& tables() { return tables_; }
    LocalGameServer& server() { return server_; }
    DeviceHome& home() { return home_; }
    AccountContext& account() { return *account_; }

    /// The zone that entering leads to, once the player has logged in.
    const std::optional<Zone>& zone() const { return zone_; }

    // The steps of the road, as the login screen's controls take them.

    void loggedIn(const Login& login);
    void chooseZone();
    void enterZone();
    void openNotices();
    void enterGameWith(const Role& role);

private:
    void showZone(const Zone& zone);

    /// A home of this run alone, removed after all that writes into it has gone.
    struct RunFolder {
        explicit RunFolder(std::filesystem::path folder) : path(std::move(folder)) {}
        RunFolder(const RunFolder&) = delete;
        std::filesystem::path path;
        ~RunFolder();
    };

    RunFolder ownHome_;
    TableStore tables_;
    DeviceHome home_;
    LocalGameServer server_;
    std::unique_ptr<AccountContext> account_;
    std::optional<Login> login_;
    std::optional<Zone> zone_;
    std::optional<GameSession> session_;
    bool entering_ = false;
    NoSocialService social_;
    std::unique_ptr<LoginUpdateMgr> update_;
    std::unique_ptr<Screens> screens_;  // Last, so that the windows go before the services that they use.
};

}  // namespace palace
