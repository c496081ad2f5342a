// Whole clients from start-up, each on a home folder of its own and all on one server folder: a test's devices of one
// player.
#pragma once

#include "support/ScratchFolder.h"
#include "support/ScreenDriver.h"

namespace palace {

class WholeClientTest : public testing::Test {
protected:
    std::unique_ptr<Client> startClient(const std::string& home) {
        auto client = std::make_unique<Client>(testPlatform(log), ClientOptions{.home = folder.path() / home,
                                                                                .server = folder.path() / "server",
                                                                                .passwordCost = PasswordCost::least()});
        client->start();
        return client;
    }

    ScratchFolder folder;
    std::vector<std::string> log;
};

}  // namespace palace
