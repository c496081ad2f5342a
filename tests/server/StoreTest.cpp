/*
 * Runs the server core against real files and checks what is left of accounts, inherit codes, the
 * key and the mail after redeeming, damage, races and kills. Many tests act through the fixture's
 * server(), drop it with core.reset(), then look at the folder or open it again. The race tests
 * build several cores on one folder, and the kill test forks a writer that reports its progress
 * through a pipe. The last two tests go through LocalGameServer, whose replies wait for
 * deliverAnswers.
 */
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <thread>

#include "common/Text.h"
#include "server/Database.h"
#include "server/InputRules.h"
#include "server/LocalGameServer.h"
#include "server/ServerFixture.h"

namespace palace {
namespace {

using testing::HasSubstr;
using testing::Not;

// Follows one account from the old device to the new one. A second issue must void the first pair,
// and redeeming must both consume the pair and end the old device's login.
TEST_F(ServerTest, OnlyTheNewestInheritCodeWorksAndRedeemingUsesItUp) {
    const Login oldDevice = registered("lady_cui");
    EXPECT_EQ(reasonOf(server().currentInheritCode(oldDevice.token)), ServerFailure::NoInheritCode);
    const InheritCode outdated = *server().issueInheritCode(oldDevice.token);
    const InheritCode newest = *server().issueInheritCode(oldDevice.token);
    EXPECT_TRUE(isCode(newest.code, ServerCore::inheritCodeLength));
    // Counts five bits for each character, so a code needs at least 12 characters to reach 60
    // bits.
    EXPECT_GE(ServerCore::inheritCodeLength * 5, 60u) << "bits of a code";
    EXPECT_NE(outdated, newest);
    EXPECT_EQ(*server().currentInheritCode(oldDevice.token), newest) << "shown again as it was issued";

    EXPECT_EQ(reasonOf(server().redeemInheritCode(outdated)), ServerFailure::WrongInheritCode);
    // The right id with the earlier code must fail too, which shows that the code itself is
    // compared and not just the id. The next line sends quote marks as an id, which must count as
    // an unknown id and not upset the query.
    EXPECT_EQ(reasonOf(server().redeemInheritCode({newest.id, outdated.code})), ServerFailure::WrongInheritCode);
    EXPECT_EQ(reasonOf(server().redeemInheritCode({"'; --", newest.code})), ServerFailure::WrongInheritCode);

    // Typed in small letters, the pair still works.
    InheritCode typed = newest;
    // The code alone is lowered; the id goes back exactly as it was issued.
    for (char& c : typed.code) c = char(std::tolower(c));
    const auto newDevice = server().redeemInheritCode(typed);
    ASSERT_TRUE(newDevice);
    EXPECT_EQ(newDevice->account, "lady_cui");
    EXPECT_TRUE(server().resumeLogin(newDevice->token));
    EXPECT_EQ(reasonOf(server().resumeLogin(oldDevice.token)), ServerFailure::NotLoggedIn);
    // Sent in its issued spelling, so the refusal comes from the earlier use and not from the
    // small letters.
    EXPECT_EQ(reasonOf(server().redeemInheritCode(newest)), ServerFailure::WrongInheritCode) << "used up";
    EXPECT_EQ(reasonOf(server().currentInheritCode(newDevice->token)), ServerFailure::NoInheritCode);
}

TEST_F(ServerTest, KeepsInheritCodesSealedUnderAKeyThatOnlyItsOwnerReads) {
    const Login login = registered("lady_cui");
    const InheritCode pair = *server().issueInheritCode(login.token);
    // Closes the store before its bytes are read. The last check of this test then runs on a new
    // core, which has to unseal the code with the key from the file.
    core.reset();

    const auto key = folder.path() / "server/server.key";
    // The mask drops the set-id and sticky bits, so that just the nine read, write and execute
    // bits are compared.
    EXPECT_EQ(std::filesystem::status(key).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    std::string stored;
    // A write may sit in the write-ahead log rather than in the main file, so both are searched; a
    // file that is absent adds no bytes. Finding the id shows that the row is in these bytes,
    // without which the missing code would prove nothing.
    for (const auto* file : {"palace.db", "palace.db-wal"}) stored += fileBytes(folder.path() / "server" / file);
    EXPECT_THAT(stored, HasSubstr(pair.id));
    EXPECT_THAT(stored, Not(HasSubstr(pair.code)));
    EXPECT_EQ(*server().currentInheritCode(login.token), pair);
}

TEST_F(ServerTest, ADamagedStoreIsReportedAndNeverOverwritten) {
    const auto store = folder.path() / "server/palace.db";
    std::filesystem::create_directories(store.parent_path());
    // 8192 bytes of one letter cannot pass for a database, as they lack the SQLite header.
    const std::string garbage(8192, 'x');
    std::ofstream(store, std::ios::binary) << garbage;

    // The second pass shows that the first refusal neither repaired the store nor left the core in
    // a state that lets a later call through.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const auto answer = server().connect();
        ASSERT_EQ(reasonOf(answer), ServerFailure::StoreDamaged);
        EXPECT_THAT(answer.failure().detail, HasSubstr(store.string()));
        EXPECT_EQ(reasonOf(server().registerAccount("lady_cui", "plum blossom")), ServerFailure::StoreDamaged);
    }
    EXPECT_EQ(fileBytes(store), garbage);
    // A key written beside a store that cannot be read would look as if it belonged to it.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "server/server.key"));
}

TEST_F(ServerTest, AStoreWithoutItsKeyIsDamagedAndAnUnwritableOneSaysSo) {
    registered("lady_cui");
    core.reset();
    const auto key = folder.path() / "server/server.key";
    // The key is kept byte for byte, since codes already sealed can be opened with no other.
    const std::string bytes = fileBytes(key);
    std::filesystem::remove(key);
    const auto missing = server().connect();
    ASSERT_EQ(reasonOf(missing), ServerFailure::StoreDamaged);
    EXPECT_THAT(missing.failure().detail, HasSubstr("key is missing"));
    EXPECT_FALSE(std::filesystem::exists(key)) << "a new key would make every sealed code useless";

    std::ofstream(key, std::ios::binary) << bytes;
    // This is the same core that has just reported the missing key, so a failed opening must not
    // be remembered: the next call has to try again.
    EXPECT_TRUE(server().connect()) << "the store opens again once its key is back";

    std::ofstream(folder.path() / "not a folder") << "a file";
    ServerSettings blocked = settings();
    // No folder can be made beneath an ordinary file, so this path fails whatever rights the test
    // runs with, even as root.
    blocked.folder = folder.path() / "not a folder/server";
    const auto unwritable = ServerCore(blocked).connect();
    ASSERT_EQ(reasonOf(unwritable), ServerFailure::StoreUnwritable);
    EXPECT_THAT(unwritable.failure().detail, HasSubstr("not a folder"));
}

// The counterpart of the missing key: here the store was never set up, so nothing can be sealed
// under the old key and replacing it loses nothing.
TEST_F(ServerTest, AKeyThatACrashCutShortBeforeTheStoreWasSetUpIsMadeAgain) {
    const auto server = folder.path() / "server";
    std::filesystem::create_directories(server);
    { Database store(server / "palace.db"); }  // opened, but never set up
    // Leaves what a crash during the making of a key would: a key of 7 bytes and, beside it, a
    // draft of 3. The registration below must succeed in spite of both.
    std::ofstream(server / "server.key", std::ios::binary) << std::string(7, 'k');
    std::ofstream(server / "server.key.new-1234", std::ios::binary) << std::string(3, 'k');
    registered("lady_cui");
    EXPECT_EQ(std::filesystem::file_size(server / "server.key"), ServerKey::size);
    EXPECT_FALSE(std::filesystem::exists(server / "server.key.new-1234")) << "a draft is cleaned up";
}

TEST_F(ServerTest, AStoreEmptiedBesideItsKeyIsReportedAndLeftAsItIs) {
    registered("lady_cui");
    core.reset();
    const auto store = folder.path() / "server/palace.db", key = folder.path() / "server/server.key";
    const std::string keyBytes = fileBytes(key);
    // A file of zero bytes is a valid new database to SQLite, so without a check of its own the
    // server would quietly start afresh and the lost accounts would go unnoticed. The complete key
    // beside it is the sign that a store was once set up.
    std::filesystem::resize_file(store, 0);
    for (int attempt = 0; attempt < 2; ++attempt) {
        const auto answer = server().connect();
        ASSERT_EQ(reasonOf(answer), ServerFailure::StoreDamaged);
        EXPECT_THAT(answer.failure().detail, HasSubstr(store.string() + " is empty"));
        EXPECT_EQ(std::filesystem::file_size(store), 0u) << "left as it is";
        EXPECT_EQ(fileBytes(key), keyBytes);
    }

    // An absent store counts as a fresh start even with the key still there, unlike an empty one.
    // The login then fails with WrongLogin, which shows that the store opened and does not know
    // the account.
    std::filesystem::remove(store);  // put away on purpose
    EXPECT_TRUE(server().connect());
    EXPECT_EQ(reasonOf(server().logIn("lady_cui", "plum blossom")), ServerFailure::WrongLogin) << "a new store";
}

TEST_F(ServerTest, TwoServersOpeningANewFolderAtOnceBothGetThrough) {
    // Each round takes a new folder, because the race is over who creates the store and the key,
    // and that happens once for a folder.
    for (int round = 0; round < 20; ++round) {
        ServerSettings both = settings();
        both.folder = folder.path() / ("server " + std::to_string(round));
        std::atomic<int> ready = 0;
        // Each thread writes to its own list, so no lock is needed; the lists are read after both
        // joins.
        std::vector<std::string> failures[2];
        const auto open = [&](int device) {
            ServerCore server(both);
            // A starting gate: each thread counts itself in and spins until both are there, so
            // that the two registrations begin as close together as possible.
            for (++ready; ready < 2;) std::this_thread::yield();
            const auto login = server.registerAccount("lady_" + std::to_string(device), "plum blossom");
            if (!login) failures[device].push_back(concat(login.failure().reason, ' ', login.failure().detail));
        };
        std::thread phone(open, 0), tablet(open, 1);
        phone.join();
        tablet.join();
        EXPECT_THAT(failures[0], testing::IsEmpty()) << "round " << round;
        EXPECT_THAT(failures[1], testing::IsEmpty()) << "round " << round;
        // A third core must find both accounts, which rules out that one server replaced the
        // other's store or key.
        ServerCore later(both);
        EXPECT_TRUE(later.logIn("lady_0", "plum blossom") && later.logIn("lady_1", "plum blossom"));
    }
}

TEST_F(ServerTest, TheStoreTheKeyAndTheMailAreTheirOwnersAlone) {
    const Login login = registered("lady_cui");
    // Sends a mail so that the outbox holds a file to check.
    ASSERT_TRUE(server().mailBindCode(login.token, "cui@palace.example"));
    namespace fs = std::filesystem;
    const auto server = folder.path() / "server";
    // The core stays open here, because SQLite normally removes the -wal and -shm files when the
    // last connection closes.
    std::vector<fs::path> files{server / "palace.db", server / "palace.db-wal", server / "palace.db-shm",
                                server / "server.key"};
    for (const auto& mail : fs::directory_iterator(server / "outbox")) files.push_back(mail.path());
    for (const auto& file : files)
        EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write) << file;
    for (const auto& place : {server, server / "outbox"})
        EXPECT_EQ(fs::status(place).permissions(), fs::perms::owner_all) << place;
}

/// Registers accounts with a role each, one after another on one store, and tells `confirmations` the number of each
/// as soon as the server has confirmed it, until it is killed.
[[noreturn]] void writeUntilKilled(const ServerSettings& settings, int first, int confirmations) {
    // Runs in the forked child and leaves by _exit, which skips the exit handlers and stream
    // buffers copied from the test process. Code 2 means that the server refused a step, code 3
    // that the pipe failed.
    ServerCore server(settings);
    for (int n = first;; ++n) {
        const std::string account = "lady_" + std::to_string(n);
        auto login = server.registerAccount(account, "plum blossom");
        if (!login) login = server.logIn(account, "plum blossom");  // registered before the last kill
        if (!login) ::_exit(2);
        const auto role = server.createRole(login->token, 3, NewRole{"Role " + std::to_string(n), 1, 0});
        // A kill can fall between the commit and its confirmation, so the next writer starts at a
        // number whose account, role or section may already exist. Each step must therefore accept
        // work that is already done.
        if (!role && role.failure().reason != ServerFailure::RoleExists) ::_exit(2);
        if (!server.finishSection(login->token, 3, 1)) ::_exit(2);
        // Written after all three steps, so a number in the pipe vouches for the account, the role
        // and the section. A pipe takes so few bytes in one piece, so the kill cannot leave half a
        // number.
        if (::write(confirmations, &n, sizeof n) != sizeof n) ::_exit(3);
    }
}

// The writer is killed at a random moment, again and again on the same store: after some confirmations and some
// microseconds more, so that the kill falls inside a write. PALACE_KILL_ROUNDS sets how many times.
TEST_F(ServerTest, WhatWasConfirmedSurvivesAKilledProcess) {
    const char* rounds = std::getenv("PALACE_KILL_ROUNDS");
    // The fixed seed repeats the same waits on every run, though the exact moment of the kill
    // still depends on the scheduler.
    std::mt19937 random(20261229);
    int confirmed = -1;
    for (int round = 0, last = rounds ? std::atoi(rounds) : 8; round < last; ++round) {
        int confirmations[2];
        ASSERT_EQ(::pipe(confirmations), 0);
        // No core is open in the parent at this point, as each round ends with a reset. An SQLite
        // connection must not be carried across a fork.
        const pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            ::close(confirmations[0]);
            writeUntilKilled(settings(), confirmed + 1, confirmations[1]);
        }
        ::close(confirmations[1]);
        // Asks for one to seven new confirmations: with confirmed at -1 in the first round, wanted
        // lies between 0 and 6.
        const int wanted = confirmed + 1 + std::uniform_int_distribution(0, 6)(random);
        // The parent has closed its writing end, so if the writer exits early the read returns 0
        // and the loop ends instead of hanging.
        for (int n; confirmed < wanted && ::read(confirmations[0], &n, sizeof n) == sizeof n;) confirmed = n;
        ::usleep(std::uniform_int_distribution<unsigned>(0, 3000)(random));
        ::kill(writer, SIGKILL);
        int status = 0;
        ::waitpid(writer, &status, 0);
        // Numbers that were still in the pipe at the kill count as confirmed as well, so they are
        // collected before the store is checked.
        for (int n; ::read(confirmations[0], &n, sizeof n) == sizeof n;) confirmed = n;  // told before the kill
        ::close(confirmations[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself with " << WEXITSTATUS(status);
        ASSERT_GE(confirmed, wanted);
        core.reset();  // a server that opens the store anew, as after a crash

        // Starts from account 0 in each round, so that a later kill or recovery may not lose what
        // an earlier round had confirmed.
        for (int n = 0; n <= confirmed; ++n) {
            const auto login = server().logIn("lady_" + std::to_string(n), "plum blossom");
            ASSERT_TRUE(login) << "round " << round << ", account " << n;
            const auto role = server().enterZone(login->token, 3);
            ASSERT_TRUE(role && *role) << "round " << round << ", account " << n;
            EXPECT_EQ((*role)->name, "Role " + std::to_string(n));
            EXPECT_EQ((*role)->lastSection, 1);
        }
        core.reset();
    }
}

// The two cores share nothing in memory but the clock, so the tablet can know the pair, and the
// phone the ended login, through the folder alone.
TEST_F(ServerTest, TwoServersOnOneFolderAreTwoDevicesOfOneBackend) {
    ServerCore phone(settings());
    ServerCore tablet(settings());
    const Login onPhone = *phone.registerAccount("lady_cui", "plum blossom");
    const InheritCode pair = *phone.issueInheritCode(onPhone.token);
    const auto onTablet = tablet.redeemInheritCode(pair);
    ASSERT_TRUE(onTablet);
    EXPECT_TRUE(phone.resumeLogin(onTablet->token));
    EXPECT_EQ(reasonOf(tablet.resumeLogin(onPhone.token)), ServerFailure::NotLoggedIn);
}

TEST_F(ServerTest, TwoDevicesWritingAtOnceBothSucceed) {
    registered("lady_cui");
    // Both devices log in to the same account and register names of their own, so the writes
    // compete for the store without clashing over a name. A busy store must make a writer wait,
    // not fail.
    const auto play = [this](const std::string& name, std::vector<ServerFailure::Reason>& failures) {
        ServerCore device(settings());
        for (int round = 0; round < 25; ++round) {
            const auto login = device.logIn("lady_cui", "plum blossom");
            if (!login) failures.push_back(login.failure().reason);
            const auto other = device.registerAccount(name + std::to_string(round), "plum blossom");
            if (!other) failures.push_back(other.failure().reason);
        }
    };
    std::vector<ServerFailure::Reason> phone, tablet;
    std::thread first(play, "phone_", std::ref(phone));
    std::thread second(play, "tablet_", std::ref(tablet));
    first.join();
    second.join();
    EXPECT_TRUE(phone.empty());
    EXPECT_TRUE(tablet.empty());
}

/// Calls the replies until none is owed.
void answerAll(GameServer& server) {
    // A reply may ask for something more, which is then owed in turn, so this also waits for such
    // follow-up requests.
    while (server.owesAnswers()) {
        server.deliverAnswers();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

TEST_F(ServerTest, AnswersArriveOnlyWhenDeliveredAndInTheOrderAsked) {
    LocalGameServer local(settings());
    std::vector<std::string> heard;
    local.registerAccount("lady_cui", "plum blossom", [&](const Answer<Login>& login) {
        heard.push_back(login ? "registered" : "refused");
        // Asked from inside a reply, when the login and the greeting are already in the queue, so
        // its answer comes last.
        local.zones(login->token,
                    [&](const Answer<std::vector<Zone>>& zones) { heard.push_back(zones ? "zones" : "no zones"); });
    });
    local.logIn("lady_cui", "wrong password",
                [&](const Answer<Login>& login) { heard.push_back(login ? "logged in" : "wrong login"); });
    local.connect([&](const Answer<ServerGreeting>&) { heard.push_back("greeted"); });
    EXPECT_TRUE(local.owesAnswers());
    // Leaves time for the work to be done in the background; a reply called from there would show
    // up in heard.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(heard.empty()) << "nothing is called off the game thread";
    answerAll(local);
    EXPECT_EQ(heard, (std::vector<std::string>{"registered", "wrong login", "greeted", "zones"}));
}

// The scope ends without a call to deliverAnswers, so the reply must be dropped. The login
// afterwards shows that the registration itself was still carried out.
TEST_F(ServerTest, AServerThatGoesAwayFinishesWhatWasAskedAndCallsNoReply) {
    bool called = false;
    {
        LocalGameServer local(settings());
        local.registerAccount("lady_cui", "plum blossom", [&](const Answer<Login>&) { called = true; });
    }
    EXPECT_FALSE(called);
    EXPECT_TRUE(server().logIn("lady_cui", "plum blossom"));
}

}  // namespace
}  // namespace palace
