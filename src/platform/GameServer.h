// The game's backend as the screens see it. A request returns at once; its answer arrives later, on the game thread.
// What travels is plain numbers and text, and a server trusts none of it.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace palace {

/// Why a server did not do what it was asked.
struct ServerFailure {
    enum Reason {
        StoreDamaged,
        StoreUnwritable,
        TooManyTries,
        NotLoggedIn,
        WrongLogin,  // an unknown account or a wrong password: a server never says which
        WrongPassword,
        BadAccountName,
        AccountNameTaken,
        BadPassword,
        BadEmail,
        WrongMailCode,
        WrongInheritCode,
        NoInheritCode,
        ZoneClosed,
        BadRoleName,
        BannedRoleName,
        RoleNameTaken,
        RoleExists,
        BadRequest,
    };

    Reason reason;
    std::string detail{};         // for a failed store: which file, and what is wrong with it
    std::chrono::seconds wait{};  // for TooManyTries: how long until the next try counts
};

/// What was asked for, or why not.
template <class Value>
class Answer {
public:
    Answer(Value value) : outcome_(std::move(value)) {}
    Answer(ServerFailure failure) : outcome_(std::move(failure)) {}
    Answer(ServerFailure::Reason reason) : outcome_(ServerFailure{reason}) {}

    explicit operator bool() const { return outcome_.index() == 0; }
    const Value& operator*() const { return std::get<Value>(outcome_); }
    const Value* operator->() const { return &**this; }
    const ServerFailure& failure() const { return std::get<ServerFailure>(outcome_); }

private:
    std::variant<Value, ServerFailure> outcome_;
};

template <class Value>
using Reply = std::function<void(const Answer<Value>&)>;

/// The lengths that a text may have, in characters.
struct LengthLimits {
    std::size_t least;
    std::size_t most;

    constexpr bool allow(std::size_t length) const { return least <= length && length <= most; }
};

inline constexpr LengthLimits accountNameLength{4, 32};
inline constexpr LengthLimits passwordLength{8, 64};
inline constexpr LengthLimits emailLength{5, 254};
inline constexpr LengthLimits roleNameLength{2, 14};
inline constexpr std::size_t mailCodeLength = 6;

/// The answer to a request that only has an effect.
struct Done {};

struct ServerGreeting {
    std::string newestVersion;
};

struct Notice {
    std::string title;
    std::string body;
    std::string signature;
    std::string date;
};

/// A secret that stands for a logged-in account until the login is ended.
struct LoginToken {
    std::string text;

    bool operator==(const LoginToken&) const = default;
};

struct Login {
    std::string account;
    LoginToken token;
};

struct GuestLogin {
    Login login;
    std::string password;  // told this once, and never again
};

struct MailReceipt {
    std::string outbox;  // the folder in which mail lands; empty from a server that really sends it
};

enum class ZoneStatus { Open = 1, Busy = 2, Closed = 3 };

struct Zone {
    int number = 0;
    std::string name;
    ZoneStatus status = ZoneStatus::Open;
    bool isNew = false;
    std::string roleName{};      // of the account's role there; empty without one
    std::int64_t lastVisit = 0;  // higher is more recent; 0 for a zone that the account has never played in
};

struct GuideRecord {
    std::set<int> finishedGroups;
    std::set<int> endedSteps;

    bool operator==(const GuideRecord&) const = default;
};

struct NewRole {
    std::string name;
    int career = 0;
    int sex = 0;
};

/// An account's character in one zone, with all that is kept of its progress.
struct Role {
    int zone = 0;
    std::string name;
    int career = 0;
    int sex = 0;
    int level = 1;
    std::int64_t exp = 0;  // gathered towards the next level
    int lastSection = 0;   // the last story section finished; 0 before the first
    GuideRecord guide{};

    bool operator==(const Role&) const = default;
};

/// The pair that takes an account to another device.
struct InheritCode {
    std::string id;
    std::string code;

    bool operator==(const InheritCode&) const = default;
};

/// Requests are answered in the order in which they were made, each exactly once.
class GameServer {
public:
    virtual ~GameServer() = default;

    /// Calls the replies whose answers have arrived. The game thread calls this once a frame.
    virtual void deliverAnswers() = 0;
    /// Whether any reply is still to be called.
    virtual bool owesAnswers() const = 0;

    virtual void connect(Reply<ServerGreeting> reply) = 0;
    /// Newest first.
    virtual void notices(Reply<std::vector<Notice>> reply) = 0;

    virtual void registerAccount(std::string account, std::string password, Reply<Login> reply) = 0;
    virtual void registerGuest(Reply<GuestLogin> reply) = 0;
    virtual void logIn(std::string account, std::string password, Reply<Login> reply) = 0;
    virtual void resumeLogin(LoginToken token, Reply<Login> reply) = 0;
    virtual void logOut(LoginToken token, Reply<Done> reply) = 0;
    /// Ends every login of the account but this one.
    virtual void changePassword(LoginToken token, std::string oldPassword, std::string newPassword,
                                Reply<Done> reply) = 0;

    virtual void mailBindCode(LoginToken token, std::string email, Reply<MailReceipt> reply) = 0;
    virtual void bindEmail(LoginToken token, std::string email, std::string code, Reply<Done> reply) = 0;
    /// Answers alike whether or not there is such an account with a mailbox.
    virtual void mailResetCode(std::string account, Reply<MailReceipt> reply) = 0;
    /// Ends every login of the account.
    virtual void resetPassword(std::string account, std::string code, std::string newPassword, Reply<Done> reply) = 0;

    /// Every zone, by rising number.
    virtual void zones(LoginToken token, Reply<std::vector<Zone>> reply) = 0;
    /// The account's role in the zone, if it has one.
    virtual void enterZone(LoginToken token, int zone, Reply<std::optional<Role>> reply) = 0;
    virtual void createRole(LoginToken token, int zone, NewRole role, Reply<Role> reply) = 0;
    /// Finishes the role's next story section and pays for its task. A section finished before changes nothing.
    virtual void finishSection(LoginToken token, int zone, int section, Reply<Role> reply) = 0;
    /// Adds groups and steps to the role's record of the tutorial.
    virtual void recordGuide(LoginToken token, int zone, GuideRecord progress, Reply<Role> reply) = 0;

    /// Makes every earlier code of the account useless.
    virtual void issueInheritCode(LoginToken token, Reply<InheritCode> reply) = 0;
    virtual void currentInheritCode(LoginToken token, Reply<InheritCode> reply) = 0;
    /// Uses the code up.
    virtual void redeemInheritCode(InheritCode pair, Reply<Login> reply) = 0;
};

}  // namespace palace
