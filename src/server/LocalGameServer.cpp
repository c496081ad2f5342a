/*
 * Queues each call as a request, works it on one thread against the server core, and holds the
 * answer until the game thread collects it. `ask` wraps the work and the reply together, `serve`
 * runs the work, and `deliverAnswers` calls the reply. One mutex guards the two queues, the count
 * of owed replies and the stop flag. The core itself needs no lock, because after construction
 * only the worker touches it, one request at a time in the order asked.
 */
#include "server/LocalGameServer.h"

namespace palace {

// The outbox path is copied before the worker starts, so that `outbox` never has to reach into the
// core from another thread.
LocalGameServer::LocalGameServer(ServerSettings settings)
    : core_(std::move(settings)), outbox_(core_.outbox()), worker_([this] { serve(); }) {}

// Must not run on the worker, which it joins. Answers finished but not yet delivered are dropped
// with their queue.
LocalGameServer::~LocalGameServer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

template <class Value, class Work>
void LocalGameServer::ask(Reply<Value> reply, Work work) {
    {
        std::lock_guard lock(mutex_);
        ++owed_;
        // A request can run only once, since running it moves the reply on into the answer.
        requests_.push_back([work = std::move(work), reply = std::move(reply), this]() mutable {
            // Shared, because `std::function` needs something it can copy, and this way a copy
            // does not duplicate the value. The failure is just a starting value, replaced by the
            // result or by the error below.
            auto answer = std::make_shared<Answer<Value>>(ServerFailure::BadRequest);
            // An exception that left the worker thread would end the process, so it becomes a
            // failure that the reply receives like any other.
            try {
                *answer = work(core_);
            } catch (const std::exception& error) {
                *answer = ServerFailure{ServerFailure::BadRequest, error.what()};
            }
            // Built on the worker but called on the game thread, so replies may touch the game's
            // state without locks. An empty reply is allowed: the work is still done.
            return std::function<void()>([reply = std::move(reply), answer] {
                if (reply) reply(*answer);
            });
        });
    }
    wake_.notify_all();
}

void LocalGameServer::serve() {
    for (;;) {
        std::function<std::function<void()>()> request;
        {
            std::unique_lock lock(mutex_);
            // The condition is tested under the lock, so a request or a stop that came before the
            // wait is not missed.
            wake_.wait(lock, [this] { return stopping_ || !requests_.empty(); });
            if (requests_.empty()) return;  // stopping, with all that was asked done
            request = std::move(requests_.front());
            requests_.pop_front();
        }
        // Runs without the lock, so that during a slow request the game thread can still ask and
        // collect.
        std::function<void()> answer = request();
        std::lock_guard lock(mutex_);
        answers_.push_back(std::move(answer));
    }
}

void LocalGameServer::deliverAnswers() {
    std::vector<std::function<void()>> arrived;  // allocates nothing in a frame without answers
    {
        // Takes all the answers in one swap and lets go of the lock. A reply may call `ask`, which
        // locks the same mutex, and would deadlock if it were still held.
        std::lock_guard lock(mutex_);
        arrived.swap(answers_);
    }
    // A reply may ask again; its request joins the queue and is answered in a later frame.
    for (auto& answer : arrived) {
        answer();
        // Counted down only after the reply has returned. If that reply asks again, the count goes
        // from 1 to 2 and back to 1, so a chain of requests never looks finished in between.
        std::lock_guard lock(mutex_);
        --owed_;
    }
}

bool LocalGameServer::owesAnswers() const {
    // Covers requests waiting, being worked or answered but not delivered, so it can be true while
    // both queues are empty.
    std::lock_guard lock(mutex_);
    return owed_ > 0;
}

void LocalGameServer::connect(Reply<ServerGreeting> reply) {
    ask(std::move(reply), [](ServerCore& core) { return core.connect(); });
}

void LocalGameServer::notices(Reply<std::vector<Notice>> reply) {
    ask(std::move(reply), [](ServerCore& core) { return core.notices(); });
}

void LocalGameServer::registerAccount(std::string account, std::string password, Reply<Login> reply) {
    // The work here, as in the methods below, captures its arguments by value, since it runs after
    // this call may have returned.
    ask(std::move(reply), [=](ServerCore& core) { return core.registerAccount(account, password); });
}

void LocalGameServer::registerGuest(Reply<GuestLogin> reply) {
    ask(std::move(reply), [](ServerCore& core) { return core.registerGuest(); });
}

void LocalGameServer::logIn(std::string account, std::string password, Reply<Login> reply) {
    ask(std::move(reply), [=](ServerCore& core) { return core.logIn(account, password); });
}

void LocalGameServer::resumeLogin(LoginToken token, Reply<Login> reply) {
    ask(std::move(reply), [=](ServerCore& core) { return core.resumeLogin(token); });
}

void LocalGameServer::logOut(LoginToken token, Reply<Done> reply) {
    ask(std::move(reply), [=](ServerCore& core) { return core.logOut(token); });
}

void LocalGameServer::changePassword(LoginToken token, std::string oldPassword, std::string newPassword,
                                     Reply<Done> reply) {
    ask(std::move(reply), [=](ServerCore& core) { return core.changePassword(token, oldPassword, newPassword); });
}

void LocalGameServer::mailBindCode(LoginToken token, std::string email, Reply<MailReceipt> reply) {
    ask(std::move(reply), [=](ServerCore& core) { return core.mailBindCode(token, email); });
}

void LocalGameServer::bindEmail(LoginToken token, std::string email, std::string code, Reply<Done> reply) {
    ask(std::move(reply), [=](ServerCore& core) { return core.bindEmail(token, email, code); });
}

void LocalGameServer::mailResetCode(std::string account, Reply<MailReceipt> reply) {
    ask(std::move(reply), [=](ServerCore& core) { return core.mailResetCode(account); });
}

void LocalGameServer::resetPassword(std::string account, std::string code, std::string newPassword, Reply<Done> reply) {
    ask(std::move(reply), [=](ServerCore& core) { return core.resetPassword(account, code, newPassword); });
}

void LocalGameServer::zones(LoginToken token, Reply<std::vector<Zone>> reply) {
    ask(std::move(reply), [=](ServerCore& core) { return core.zones(token); });
}

void LocalGameServer::enterZone(LoginToken token, int zone, Reply<std::optional<Role>> reply) {
    ask(std::move(reply), [=](ServerCore& core) { return core.enterZone(token, zone); });
}

void LocalGameServer::createRole(LoginToken token, int zone, NewRole role, Reply<Role> reply) {
    ask(std::move(reply), [=](ServerCore& core) { return core.createRole(token, zone, role); });
}

void LocalGameServer::finishSection(LoginToken token, int zone, int section, Reply<Role> reply) {
    ask(std::move(reply), [=](ServerCore& core) { return core.finishSection(token, zone, section); });
}

void LocalGameServer::recordGuide(LoginToken token, int zone, GuideRecord progress, Reply<Role> reply) {
    ask(std::move(reply), [=](ServerCore& core) { return core.recordGuide(token, zone, progress); });
}

void LocalGameServer::issueInheritCode(LoginToken token, Reply<InheritCode> reply) {
    ask(std::move(reply), [=](ServerCore& core) { return core.issueInheritCode(token); });
}

void LocalGameServer::currentInheritCode(LoginToken token, Reply<InheritCode> reply) {
    ask(std::move(reply), [=](ServerCore& core) { return core.currentInheritCode(token); });
}

void LocalGameServer::redeemInheritCode(InheritCode pair, Reply<Login> reply) {
    // The login travels the same path as that of `logIn`, so it too arrives in `deliverAnswers`.
    ask(std::move(reply), [=](ServerCore& core) { return core.redeemInheritCode(pair); });
}

}  // namespace palace
