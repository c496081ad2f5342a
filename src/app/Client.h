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
    /// Opens no window yet. A home that cannot be read is told on the update screen, which offers to try again.
    Client(Platform platform, const ClientOptions& options);
    ~Client();

    /// Opens the first screen of the player's road: the update screen, then the login screen.
    void start();

    Screens& screens() { return *screens_; }
    TableStore& tables() { return tables_; }
    LocalGameServer& server() { return server_; }
    /// Both are there once the home has been read, as it is at once unless it is damaged.
    DeviceHome& home() { return *home_; }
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
    std::filesystem::path homeFolder() const;
    /// Reads the home and makes what the account screens share; false, with `homeFault_` said, if it cannot.
    bool openHome();
    void showZone(const Zone& zone);

    /// A home of this run alone, removed after all that writes into it has gone.
    struct RunFolder {
        explicit RunFolder(std::filesystem::path folder) : path(std::move(folder)) {}
        RunFolder(const RunFolder&) = delete;
        std::filesystem::path path;
        ~RunFolder();
    };

    RunFolder ownHome_;
    ClientOptions options_;
    TableStore tables_;
    LocalGameServer server_;
    std::optional<DeviceHome> home_;
    std::string homeFault_;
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
