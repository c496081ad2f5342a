// The account screens on the embedded server and a device in a scratch folder, driven by taps and keys.
#pragma once

#include <fstream>
#include <sstream>

#include "login/AccountEntry.h"
#include "server/LocalGameServer.h"
#include "support/ScratchFolder.h"
#include "support/ScreenDriver.h"

namespace palace {

/// Passes every request on, and counts those that the player's taps send.
class CountingServer final : public GameServer {
public:
    // Holds a reference, so the wrapped server must outlive this one and any answers it still
    // owes.
    explicit CountingServer(GameServer& server) : server_(server) {}

    // Resuming a login, fetching zones and notices, and the requests about roles are passed on
    // without being counted. A test can therefore compare exact numbers even though opening the
    // login screen may resume a login by itself.
    int requests = 0;
    std::string guestPassword;  // the last one told

    void deliverAnswers() override { server_.deliverAnswers(); }
    bool owesAnswers() const override { return server_.owesAnswers(); }
    void connect(Reply<ServerGreeting> reply) override { server_.connect(std::move(reply)); }
    void notices(Reply<std::vector<Notice>> reply) override { server_.notices(std::move(reply)); }
    void registerAccount(std::string account, std::string password, Reply<Login> reply) override {
        ++requests;
        server_.registerAccount(std::move(account), std::move(password), std::move(reply));
    }
    // Wraps the reply to read the password on its way through. It is stored before the reply runs,
    // so it is already known when the screen reacts to the answer; a failed answer leaves the
    // earlier value in place. The wrapper captures this object, which must therefore exist until
    // the answer is delivered.
    void registerGuest(Reply<GuestLogin> reply) override {
        ++requests;
        server_.registerGuest([this, reply](const Answer<GuestLogin>& answer) {
            if (answer) guestPassword = answer->password;
            reply(answer);
        });
    }
    void logIn(std::string account, std::string password, Reply<Login> reply) override {
        ++requests;
        server_.logIn(std::move(account), std::move(password), std::move(reply));
    }
    void resumeLogin(LoginToken token, Reply<Login> reply) override {
        server_.resumeLogin(std::move(token), std::move(reply));
    }
    void logOut(LoginToken token, Reply<Done> reply) override { server_.logOut(std::move(token), std::move(reply)); }
    void changePassword(LoginToken token, std::string oldPassword, std::string newPassword,
                        Reply<Done> reply) override {
        ++requests;
        server_.changePassword(std::move(token), std::move(oldPassword), std::move(newPassword), std::move(reply));
    }
    void mailBindCode(LoginToken token, std::string email, Reply<MailReceipt> reply) override {
        ++requests;
        server_.mailBindCode(std::move(token), std::move(email), std::move(reply));
    }
    void bindEmail(LoginToken token, std::string email, std::string code, Reply<Done> reply) override {
        ++requests;
        server_.bindEmail(std::move(token), std::move(email), std::move(code), std::move(reply));
    }
    void mailResetCode(std::string account, Reply<MailReceipt> reply) override {
        ++requests;
        server_.mailResetCode(std::move(account), std::move(reply));
    }
    void resetPassword(std::string account, std::string code, std::string newPassword, Reply<Done> reply) override {
        ++requests;
        server_.resetPassword(std::move(account), std::move(code), std::move(newPassword), std::move(reply));
    }
    void zones(LoginToken token, Reply<std::vector<Zone>> reply) override {
        server_.zones(std::move(token), std::move(reply));
    }
    void enterZone(LoginToken token, int zone, Reply<std::optional<Role>> reply) override {
        server_.enterZone(std::move(token), zone, std::move(reply));
    }
    void createRole(LoginToken token, int zone, NewRole role, Reply<Role> reply) override {
        server_.createRole(std::move(token), zone, std::move(role), std::move(reply));
    }
    void finishSection(LoginToken token, int zone, int section, Reply<Role> reply) override {
        server_.finishSection(std::move(token), zone, section, std::move(reply));
    }
    void recordGuide(LoginToken token, int zone, GuideRecord progress, Reply<Role> reply) override {
        server_.recordGuide(std::move(token), zone, std::move(progress), std::move(reply));
    }
    void issueInheritCode(LoginToken token, Reply<InheritCode> reply) override {
        ++requests;
        server_.issueInheritCode(std::move(token), std::move(reply));
    }
    void currentInheritCode(LoginToken token, Reply<InheritCode> reply) override {
        ++requests;
        server_.currentInheritCode(std::move(token), std::move(reply));
    }
    void redeemInheritCode(InheritCode pair, Reply<Login> reply) override {
        ++requests;
        server_.redeemInheritCode(std::move(pair), std::move(reply));
    }

private:
    GameServer& server_;
};

// Joins the screens, an embedded server and a device folder into one client. Requests from the
// screens go through the counting server, while the helpers below speak to the embedded one
// directly, so their requests do not show in the count.
class AccountTest : public ScreenTest {
protected:
    // Lets the screens fetch answers and ask whether some are still owed, so that settling can
    // wait for the server. Both callbacks capture the fixture and use its server whenever they are
    // called.
    AccountTest() {
        screens.attach({[this] { server.deliverAnswers(); }, [this] { return server.owesAnswers(); }});
    }

    /// Another start of the client on the same device.
    void restart() {
        // Rebuilds the device's home from its folder, so nothing survives but what was written to
        // disk. The new object takes the place of the old one inside the optional, so a reference
        // to the content names the new home.
        home.emplace(scratch.path() / "device");
        screens.closeAll();
        openLogin(screens, context);
        settle();
    }

    /// Registers on the server directly, as another device would have.
    Login registered(const std::string& account, const std::string& password) {
        // Two layers: the outer optional is empty until the reply has run, and the inner answer
        // tells success from refusal. Hence the loop that delivers until something has come, and
        // the two stars on the return.
        std::optional<Answer<Login>> answer;
        local.registerAccount(account, password, [&](const Answer<Login>& login) { answer = login; });
        while (!answer) local.deliverAnswers();
        EXPECT_TRUE(*answer) << account;
        return **answer;
    }

    /// The code in the newest mail of the server's outbox.
    std::string mailedCode() const {
        std::filesystem::path newest;
        // A directory is listed in no particular order, so the greatest path is taken as the
        // newest. This relies on the server naming its mails so that later ones sort after earlier
        // ones.
        for (const auto& entry : std::filesystem::directory_iterator(local.outbox()))
            if (newest.empty() || entry.path() > newest) newest = entry.path();
        std::stringstream text;
        text << std::ifstream(newest).rdbuf();
        const std::string mail = text.str();
        const auto at = mail.find("code is ");
        // The phrase searched for is 8 characters long, so the code begins 8 characters after its
        // start.
        return at == std::string::npos ? std::string() : mail.substr(at + 8, mailCodeLength);
    }

    // The order of these members matters: the server and the device need the scratch folder's
    // path, the counter needs the server, and the context needs both the counter and the home.
    // Destruction runs the other way, so the folder goes last, when nobody uses it any more.
    ScratchFolder scratch;
    LocalGameServer local{ServerSettings{
        .folder = scratch.path() / "server", .content = shippedContent(), .passwordCost = PasswordCost::least()}};
    CountingServer server{local};
    // An optional, so that a restart can destroy the home and build it again from the same folder.
    std::optional<DeviceHome> home{std::in_place, scratch.path() / "device"};
    std::vector<std::string> entered;  // the accounts that went on along the road
    AccountContext context{server, *home, AccountUi::forms,
                           [this](const Login& login) { entered.push_back(login.account); }};
};

}  // namespace palace
