// A server core on a scratch folder, with the cheapest password hash and a clock that the test turns.
#pragma once

#include <atomic>
#include <fstream>
#include <memory>
#include <sstream>

#include "server/ServerCore.h"
#include "support/Content.h"
#include "support/ScratchFolder.h"

namespace palace {

// Nothing is opened until a test first calls server(), and core.reset() followed by server() opens
// the same folder again, as a restarted server would. Tests may also build further cores from
// settings(), which then share the folder and the clock.
class ServerTest : public testing::Test {
protected:
    ServerSettings settings(ContentFolder content = shippedContent()) const {
        // The lambda holds its own share of the clock, so a core sees each later pass(). The value
        // is atomic because tests also run cores on other threads.
        return ServerSettings{.folder = folder.path() / "server",
                              .content = std::move(content),
                              .passwordCost = PasswordCost::least(),
                              .clock = [clock = clock] { return clock->load(); }};
    }

    ServerCore& server() {
        if (!core) core = std::make_unique<ServerCore>(settings());
        return *core;
    }

    void pass(std::int64_t seconds) { *clock += seconds; }

    Login registered(const std::string& account, const std::string& password = "plum blossom") {
        const Answer<Login> login = server().registerAccount(account, password);
        EXPECT_TRUE(login) << account;
        return *login;
    }

    /// The code of the newest mail in the outbox, which holds it after "Your code is " or "验证码是 ".
    std::string mailedCode() const {
        std::filesystem::path newest;
        // Newest means the greatest path, so this rests on mail names that sort in the order of
        // sending.
        for (const auto& entry : std::filesystem::directory_iterator(folder.path() / "server/outbox"))
            if (newest.empty() || entry.path() > newest) newest = entry.path();
        std::stringstream text;
        text << std::ifstream(newest).rdbuf();
        const std::string mail = text.str();
        const auto at = mail.find("code is ");
        return at == std::string::npos ? std::string() : mail.substr(at + 8, mailCodeLength);
    }

    static std::string fileBytes(const std::filesystem::path& file) {
        std::stringstream text;
        text << std::ifstream(file, std::ios::binary).rdbuf();
        return text.str();
    }

    ScratchFolder folder;
    std::shared_ptr<std::atomic<std::int64_t>> clock = std::make_shared<std::atomic<std::int64_t>>(1'800'000'000);
    // Declared after the folder, so that it is destroyed first and has let go of its files before
    // they are removed.
    std::unique_ptr<ServerCore> core;
};

// A success gives -1, so a test that expects a certain failure also fails when the call went
// through.
inline ServerFailure::Reason reasonOf(const auto& answer) {
    return answer ? ServerFailure::Reason(-1) : answer.failure().reason;
}

}  // namespace palace
