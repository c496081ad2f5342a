// The embedded game server: the whole backend in the client's process, with its store in a folder and no network. A
// request is worked on a thread of its own, so that a slow one (a password hash takes a good part of a second) never
// holds up a frame; its answer waits until the game thread calls `deliverAnswers`.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "server/ServerCore.h"

namespace palace {

class LocalGameServer final : public GameServer {
public:
    explicit LocalGameServer(ServerSettings settings);
    /// Finishes the requests that were made, and calls no further reply.
    ~LocalGameServer() override;

    /// The folder in which the mail lands.
    std::filesystem::path outbox() const { return outbox_; }

    void deliverAnswers() override;
    bool owesAnswers() const override;

    void connect(Reply<ServerGreeting> reply) override;
    void notices(Reply<std::vector<Notice>> reply) override;

    void registerAccount(std::string account, std::string password, Reply<Login> reply) override;
    void registerGuest(Reply<GuestLogin> reply) override;
    void logIn(std::string account, std::string password, Reply<Login> reply) override;
    void resumeLogin(LoginToken token, Reply<Login> reply) override;
    void logOut(LoginToken token, Reply<Done> reply) override;
    void changePassword(LoginToken token, std::string oldPassword, std::string newPassword, Reply<Done> reply) override;

    void mailBindCode(LoginToken token, std::string email, Reply<MailReceipt> reply) override;
    void bindEmail(LoginToken token, std::string email, std::string code, Reply<Done> reply) override;
    void mailResetCode(std::string account, Reply<MailReceipt> reply) override;
    void resetPassword(std::string account, std::string code, std::string newPassword, Reply<Done> reply) override;

    void zones(LoginToken token, Reply<std::vector<Zone>> reply) override;
    void enterZone(LoginToken token, int zone, Reply<std::optional<Role>> reply) override;
    void createRole(LoginToken token, int zone, NewRole role, Reply<Role> reply) override;
    void finishSection(LoginToken token, int zone, int section, Reply<Role> reply) override;
    void recordGuide(LoginToken token, int zone, GuideRecord progress, Reply<Role> reply) override;

    void issueInheritCode(LoginToken token, Reply<InheritCode> reply) override;
    void currentInheritCode(LoginToken token, Reply<InheritCode> reply) override;
    void redeemInheritCode(InheritCode pair, Reply<Login> reply) override;

private:
    /// Works a request on the server's thread, and hands its answer to the reply on the game thread.
    template <class Value, class Work>
    void ask(Reply<Value> reply, Work work);

    void serve();

    ServerCore core_;
    std::filesystem::path outbox_;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<std::function<void()>()>> requests_;
    std::vector<std::function<void()>> answers_;
    std::size_t owed_ = 0;  // requests whose replies are yet to be called
    bool stopping_ = false;
    std::thread worker_;  // last, so that it starts when all else stands
};

}  // namespace palace
