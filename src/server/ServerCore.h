// The work of the embedded server, one request at a time and at once: accounts, logins, mail codes, zones, roles and
// inherit codes in one SQLite store. `LocalGameServer` runs it on a thread of its own.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "common/Language.h"
#include "common/table/ContentFolder.h"
#include "common/table/TableStore.h"
#include "platform/GameServer.h"
#include "server/Secrets.h"
#include "server/StoryProgress.h"

namespace palace {

class Database;

struct ServerSettings {
    using Banned = std::function<bool(std::string_view name)>;
    using Drawable = std::function<bool(char32_t character)>;

    /// Holds the store, the key and the outbox. Made if it is missing.
    std::filesystem::path folder;
    /// The content whose story sections and level table the server reads.
    ContentFolder content;
    /// Of the notices, the zones' names and the mail.
    Language language = Language::English;
    PasswordCost passwordCost = PasswordCost::interactive();
    /// Unix seconds; the system's clock if empty.
    std::function<std::int64_t()> clock;
    /// Whether a role name holds a banned word; none does if empty.
    Banned banned;
    /// Whether the client's font draws a character, as a role name's characters must be; every character if empty.
    Drawable drawable;
};

class ServerCore {
public:
    /// Opens nothing yet: the store opens with the first request, and again after a failure.
    explicit ServerCore(ServerSettings settings);
    ~ServerCore();

    /// The folder in which mail lands.
    std::filesystem::path outbox() const;

    Answer<ServerGreeting> connect();
    Answer<std::vector<Notice>> notices();

    Answer<Login> registerAccount(const std::string& account, const std::string& password);
    Answer<GuestLogin> registerGuest();
    Answer<Login> logIn(const std::string& account, const std::string& password);
    Answer<Login> resumeLogin(const LoginToken& token);
    Answer<Done> logOut(const LoginToken& token);
    Answer<Done> changePassword(const LoginToken& token, const std::string& oldPassword,
                                const std::string& newPassword);

    Answer<MailReceipt> mailBindCode(const LoginToken& token, const std::string& email);
    Answer<Done> bindEmail(const LoginToken& token, const std::string& email, const std::string& code);
    Answer<MailReceipt> mailResetCode(const std::string& account);
    Answer<Done> resetPassword(const std::string& account, const std::string& code, const std::string& newPassword);

    Answer<std::vector<Zone>> zones(const LoginToken& token);
    Answer<std::optional<Role>> enterZone(const LoginToken& token, int zone);
    Answer<Role> createRole(const LoginToken& token, int zone, const NewRole& role);
    Answer<Role> finishSection(const LoginToken& token, int zone, int section);
    Answer<Role> recordGuide(const LoginToken& token, int zone, const GuideRecord& progress);

    Answer<InheritCode> issueInheritCode(const LoginToken& token);
    Answer<InheritCode> currentInheritCode(const LoginToken& token);
    Answer<Login> redeemInheritCode(const InheritCode& pair);

    static constexpr std::int64_t mailCodeSeconds = 10 * 60;
    static constexpr int mailCodeTries = 5;
    static constexpr std::size_t inheritIdLength = 10;
    static constexpr std::size_t inheritCodeLength = 12;  // 60 bits
    static constexpr int freeFailures = 4;                // in a row, after which the next try must wait
    static constexpr std::int64_t firstWait = 10, longestWait = 15 * 60;
    static constexpr std::int64_t forgetFailuresAfter = 60 * 60;  // without a further failure

private:
    struct Store;

    /// Runs `work` on the open store, opening it first; a failed store becomes the answer, and is opened anew next
    /// time.
    template <class Value>
    Answer<Value> withStore(const std::function<Answer<Value>(Store& store)>& work);

    Store& open();
    /// A hash that no password matches, to spend on an unknown account the time that a known one takes.
    const std::string& unknownAccountHash();

    ServerSettings settings_;
    std::unique_ptr<Store> store_;
    std::unique_ptr<TableStore> tables_;  // the server's own, which only its thread reads
    std::unique_ptr<StoryProgress> progress_;
    std::string unknownAccountHash_;
};

}  // namespace palace
