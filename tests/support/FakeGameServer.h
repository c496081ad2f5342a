// A game server for screen tests that keeps one role in memory. It answers on `deliverAnswers`, as a real one does,
// pays 100 Role EXP for each new section, and refuses everything that the game's screens do not ask of it.
#pragma once

#include <deque>
#include <functional>

#include "platform/GameServer.h"

namespace palace {

// Requests act on the role at once, but their replies go through later() into one queue and run in
// the order asked when deliverAnswers is called. A test can thus look at the role before the
// screen has heard of the change.
class FakeGameServer final : public GameServer {
public:
    static constexpr std::int64_t expPerSection = 100;

    explicit FakeGameServer(Role role = {.zone = 1, .name = "Lin Yue", .career = 1}) : role(std::move(role)) {}

    /// The experience that a level needs: 100 times the level.
    static std::int64_t expToLevelUp(int level) { return 100 * static_cast<std::int64_t>(level); }

    void deliverAnswers() override {
        // The flag is read again before each answer, so a reply can stop the delivery by setting
        // it. Requests made inside a reply join the queue and are answered in the same call.
        while (!holdAnswers && !answers_.empty()) {
            auto answer = std::move(answers_.front());
            // Taken out of the queue before it is called, because the reply may add to the queue
            // while it runs.
            answers_.pop_front();
            answer();
        }
    }
    // Held answers do not count as owed, so a loop that waits until nothing is owed ends while
    // they are held.
    bool owesAnswers() const override { return !holdAnswers && !answers_.empty(); }

    void finishSection(LoginToken, int zone, int section, Reply<Role> reply) override {
        ++sectionRequests;
        // Another zone, or the section that was read last, is answered with the unchanged role and
        // no pay. This comes before failNext, so such a request does not use up the planned
        // failure.
        if (zone != role.zone || (!sectionsRead.empty() && sectionsRead.back() == section)) return later(reply, role);
        // The exchange clears the flag, so one request fails and changes nothing; sending the same
        // section again is then paid as new.
        if (std::exchange(failNext, false)) return later(reply, Answer<Role>(ServerFailure::StoreUnwritable));
        sectionsRead.push_back(section);
        role.lastSection = section;
        // The loop below turns experience into levels and carries the rest over. From level 1 with
        // 0, the first section gives 100, which is spent on level 2; the next two give 200, which
        // is spent on level 3.
        role.exp += expPerSection;
        while (role.exp >= expToLevelUp(role.level)) role.exp -= expToLevelUp(role.level++);
        later(reply, role);
    }

    void recordGuide(LoginToken, int, GuideRecord progress, Reply<Role> reply) override {
        role.guide.finishedGroups.merge(progress.finishedGroups);
        role.guide.endedSteps.merge(progress.endedSteps);
        later(reply, role);
    }

    void connect(Reply<ServerGreeting> reply) override { refuse(reply); }
    void notices(Reply<std::vector<Notice>> reply) override { refuse(reply); }
    void registerAccount(std::string, std::string, Reply<Login> reply) override { refuse(reply); }
    void registerGuest(Reply<GuestLogin> reply) override { refuse(reply); }
    void logIn(std::string, std::string, Reply<Login> reply) override { refuse(reply); }
    void resumeLogin(LoginToken, Reply<Login> reply) override { refuse(reply); }
    void logOut(LoginToken, Reply<Done> reply) override { refuse(reply); }
    void changePassword(LoginToken, std::string, std::string, Reply<Done> reply) override { refuse(reply); }
    void mailBindCode(LoginToken, std::string, Reply<MailReceipt> reply) override { refuse(reply); }
    void bindEmail(LoginToken, std::string, std::string, Reply<Done> reply) override { refuse(reply); }
    void mailResetCode(std::string, Reply<MailReceipt> reply) override { refuse(reply); }
    void resetPassword(std::string, std::string, std::string, Reply<Done> reply) override { refuse(reply); }
    void zones(LoginToken, Reply<std::vector<Zone>> reply) override { refuse(reply); }
    void enterZone(LoginToken, int, Reply<std::optional<Role>> reply) override { later(reply, std::optional(role)); }
    void createRole(LoginToken, int, NewRole, Reply<Role> reply) override { refuse(reply); }
    void issueInheritCode(LoginToken, Reply<InheritCode> reply) override { refuse(reply); }
    void currentInheritCode(LoginToken, Reply<InheritCode> reply) override { refuse(reply); }
    void redeemInheritCode(InheritCode, Reply<Login> reply) override { refuse(reply); }

    Role role;
    std::vector<int> sectionsRead;
    // Counts repeated and failed requests too, unlike sectionsRead.
    int sectionRequests = 0;
    bool failNext = false;
    bool holdAnswers = false;  ///< as a slow server: nothing is answered until it is set back

private:
    // The answer's type is kept out of deduction, so Value comes from the reply alone and a plain
    // Role or a failure reason can convert to the answer.
    template <class Value>
    void later(const Reply<Value>& reply, std::type_identity_t<Answer<Value>> answer) {
        // Both are captured by copy, so a reply gets the role as it was when asked, even if later
        // requests change it before delivery.
        answers_.push_back([reply, answer] { reply(answer); });
    }
    template <class Value>
    void refuse(const Reply<Value>& reply) {
        later(reply, Answer<Value>(ServerFailure::BadRequest));
    }

    std::deque<std::function<void()>> answers_;
};

}  // namespace palace
