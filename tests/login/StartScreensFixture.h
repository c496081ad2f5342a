// The screens on the shipped content, with a real embedded server on a scratch folder whose answers arrive with the
// frames, as in the client.
#pragma once

#include "server/LocalGameServer.h"
#include "support/ScratchFolder.h"
#include "support/ScreenDriver.h"

namespace palace {

class ServerScreens {
protected:
    ServerScreens()
        : server(ServerSettings{
              .folder = folder.path() / "server", .content = shippedContent(), .passwordCost = PasswordCost::least()}) {
    }

    ScratchFolder folder;
    LocalGameServer server;
};

class StartScreensTest : public ServerScreens, public ScreenTest {
protected:
    explicit StartScreensTest(Language language = Language::English) : ScreenTest(language) {
        screens.attach(
            {.deliver = [this] { server.deliverAnswers(); }, .pending = [this] { return server.owesAnswers(); }});
    }

    /// Waits for the server as the frames do.
    template <class Value>
    Value ask(const std::function<void(Reply<Value>)>& request) {
        std::optional<Value> value;
        request([&](const Answer<Value>& answer) {
            ASSERT_TRUE(answer) << answer.failure().reason;
            value = *answer;
        });
        settle();
        return *value;
    }

    Login account(const std::string& name = "lady_cui") {
        return ask<Login>([&](Reply<Login> reply) { server.registerAccount(name, "plum blossom", std::move(reply)); });
    }

    Role role(const Login& login, int zone, const std::string& name) {
        return ask<Role>([&](Reply<Role> reply) {
            server.createRole(login.token, zone, NewRole{name, 1, 0}, std::move(reply));
        });
    }
};

}  // namespace palace
