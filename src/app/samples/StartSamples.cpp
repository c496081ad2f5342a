/*
 * Registers samples for the update, notice, zone and role creation screens. They work on the
 * client's own server and account, so what they register there is not cleared away with the
 * screens. The zone samples send a chain of requests and open their view from the last answer,
 * which leaves the login screen alone until then.
 */
#include "app/samples/ScreenSamples.h"
#include "login/LoginNoticeView.h"
#include "login/LoginUpdateView.h"
#include "login/RoleCreateView.h"
#include "login/SelectZoneView.h"

namespace palace {
namespace {

constexpr const char* sampleAccount = "lady_cui";
constexpr const char* samplePassword = "plum blossom";

constexpr Phrase starting{"Starting the game", "游戏初始化"};
constexpr Phrase failure{
    "The game cannot start: src/data/en/item_base:12:40: name: expected a string, found the end of the text",
    "游戏无法启动：src/data/en/item_base:12:40: name: expected a string, found the end of the text"};

/// An account on the client's own server with roles in two zones, the later one played last. On a home that has
/// shown the sample before, the account and its roles are there already, and it logs in to them.
void withPlayedAccount(Client& client, std::function<void(const Login& login)> then) {
    // The answers may come after this function has returned, so `then` and the login are copied
    // into each callback. The server is captured by reference and has to outlive the requests.
    GameServer& server = client.server();
    const auto withRoles = [&server, then](const Login& login) {
        // The answers to both role requests are ignored on purpose: when the roles exist already,
        // a refusal must not break the chain. Zone 13 is entered after both requests, which makes
        // it the one played last, and `then` runs after that.
        server.createRole(login.token, 5, NewRole{"Cui Lan", 1, 0}, [](const Answer<Role>&) {});
        server.createRole(login.token, 13, NewRole{"沈眉庄", 2, 0}, [&server, then, login](const Answer<Role>&) {
            server.enterZone(login.token, 13, [then, login](const Answer<std::optional<Role>>&) { then(login); });
        });
    };
    // Registration is tried first, and a refusal is taken to mean that the account may exist, so a
    // login follows. If that is refused as well, `then` is not called and no zone view opens.
    server.registerAccount(sampleAccount, samplePassword, [&server, withRoles](const Answer<Login>& made) {
        if (made) return withRoles(*made);
        server.logIn(sampleAccount, samplePassword, [withRoles](const Answer<Login>& login) {
            if (login) withRoles(*login);
        });
    });
}

}  // namespace

void addStartSamples(ScreenSamples& samples) {
    samples["res/ui/login/login_update_view"] = [](Client& client) {
        auto& view = client.screens().open<LoginUpdateView>(LoginUpdateMgr::installedVersion);
        view.showProgress(starting.in(client.screens().language()), 64);
        view.showNewestVersion("1.0.0");
    };
    samples["res/ui/login/login_update_view:failed"] = [](Client& client) {
        auto& view = client.screens().open<LoginUpdateView>(LoginUpdateMgr::installedVersion);
        view.showFailure(failure.in(client.screens().language()), [] {});
    };

    samples["res/ui/login/login_notice_view"] = [](Client& client) {
        openLogin(client.screens(), client.account());
        client.screens().open<LoginNoticeView>(client.server());
    };
    samples["res/ui/login/login_notice_view:empty"] = [](Client& client) {
        openLogin(client.screens(), client.account());
        // Given a ready list with no notices instead of the server, so the empty state does not
        // depend on what the server has to announce.
        client.screens().open<LoginNoticeView>(std::vector<Notice>{});
    };

    samples["res/ui/login/select_zone_view"] = [](Client& client) {
        openLogin(client.screens(), client.account());
        withPlayedAccount(client, [&client](const Login& login) {
            client.screens().open<SelectZoneView>(client.server(), login.token, [](const Zone&) {});
        });
    };
    samples["res/ui/login/select_zone_view:newest"] = [](Client& client) {
        openLogin(client.screens(), client.account());
        withPlayedAccount(client, [&client](const Login& login) {
            // The zones are fetched first because this form of the view takes a finished list.
            // `chooseMenu` is called on the opened view, and a failed fetch leaves just the login
            // screen.
            client.server().zones(login.token, [&client](const Answer<std::vector<Zone>>& zones) {
                if (zones) client.screens().open<SelectZoneView>(*zones, [](const Zone&) {}).chooseMenu(1);
            });
        });
    };

    samples["res/ui/login/role_create"] = [](Client& client) {
        // Opened with no login screen beneath. Zone 14 is neither of the zones, 5 and 13, in which
        // `withPlayedAccount` creates roles.
        client.screens().open<RoleCreateView>(
            RoleCreateContext{.server = client.server(), .tables = client.tables(), .zone = 14});
    };
}

}  // namespace palace
