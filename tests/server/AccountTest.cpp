/*
 * Checks the rules for typed input on their own, and then the accounts of a ServerCore:
 * registration, login, guests, password changes, mail codes and the waits after failures. A test
 * on ServerTest usually registers an account and presents the token of that login in its later
 * calls. registered() without a password sets "plum blossom", which the later logins rely on.
 * pass() lets time run on for the server, so that waits and lifetimes end within a test.
 */
#include <functional>

#include "server/Database.h"
#include "server/InputRules.h"
#include "server/ServerFixture.h"

namespace palace {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST(InputRulesTest, AcceptsWhatTheRulesAllowAndNothingElse) {
    struct Case {
        std::function<bool(std::string_view)> rule;
        std::string_view text;
        bool accepted;
    };
    const std::string tooLong(65, 'a');
    // isRoleNameForm can also take a second argument, so its bare name does not fit a rule of one
    // argument; the lambda does.
    const auto roleName = [](std::string_view name) { return isRoleNameForm(name); };
    // As a font without the pictographs would draw them.
    const auto drawnRoleName = [](std::string_view name) {
        // U+1F338 lies above this bound and counts as not drawable, so the name that holds it is
        // refused, while the letters of "Mei Li" pass.
        return isRoleNameForm(name, [](char32_t c) { return c < 0x1F000; });
    };
    // The thirteen accents all sit on the e: 16 code points that show as three letters. The string
    // has a name because the table holds only a view of it, and the view must not outlive it.
    const std::string heapedAccents = "Me" + [] {
        std::string accents;
        for (int k = 0; k < 13; ++k) accents += "\u0301";
        return accents;
    }() + "i";
    // Lengths are tested on both sides of a limit: an account name of 32 characters passes and one
    // of 33 fails, and a role name of 14 passes and one of 15 fails. The bytes from \xff down to
    // \xf8 occur nowhere in UTF-8, so eight of them do not make a password of eight characters.
    // U+1EC7 comes apart into e, a dot below and a circumflex, which is two marks; the U+0301
    // after it in the refused row makes a third.
    const Case cases[] = {
        {isAccountName, "lady_4", true},
        {isAccountName, "abc", false},
        {isAccountName, std::string_view("a234567890123456789012345678901b"), true},
        {isAccountName, "a234567890123456789012345678901bc", false},
        {isAccountName, "lady-4", false},
        {isAccountName, "lady 4", false},
        {isAccountName, "宫女小翠", false},
        {isAccountName, "x'; DROP TABLE accounts;--", false},
        {isPassword, "1234567", false},
        {isPassword, "12345678", true},
        {isPassword, "梅花香自苦寒来啊", true},  // eight characters, of three bytes each
        {isPassword, "pass word with blanks", true},
        {isPassword, std::string_view("\xff\xfe\xfd\xfc\xfb\xfa\xf9\xf8"), false},
        {isPassword, tooLong, false},
        {isEmail, "cui@palace.example", true},
        {isEmail, "cui@palace", false},
        {isEmail, "@palace.example", false},
        {isEmail, "cui@@palace.example", false},
        {isEmail, "cui li@palace.example", false},
        {roleName, "沈眉庄", true},
        {roleName, "Mei", true},
        {roleName, "眉", false},
        {roleName, "一二三四五六七八九十一二三四", true},
        {roleName, "一二三四五六七八九十一二三四五", false},
        {roleName, " 眉庄", false},
        {roleName, "眉\n庄", false},
        {roleName, "眉\u202e庄", false},
        {roleName, "眉\u200b庄", false},
        {roleName, "%s{newline}", true},  // shown as typed, never read as a mark
        // Blanks that show nothing, separators, private use, noncharacters and unassigned code points.
        {roleName, "眉\u3164庄", false},
        {roleName, "\u3164\u3164", false},
        {roleName, "眉\u2800庄", false},
        {roleName, "眉\u2028庄", false},
        {roleName, "眉\u2029庄", false},
        {roleName, "眉\ue000庄", false},
        {roleName, "眉\ufdd0庄", false},
        {roleName, "眉\U0010FFFF", false},
        {roleName, "眉\U000E0001", false},
        // Two marks on a letter at most, counted with the letter written apart from its accents.
        {roleName, "Cafe\u0301", true},
        {roleName, "Vi\u1EC7t", true},
        {roleName, "Vi\u1EC7\u0301t", false},
        {roleName, heapedAccents, false},
        {drawnRoleName, "Mei Li", true},
        {drawnRoleName, "Mei\U0001F338", false},
    };
    for (const auto& [rule, text, accepted] : cases) EXPECT_EQ(rule(text), accepted) << text;
}

TEST_F(ServerTest, RegistrationLogsInAndTheAccountNameIsTakenWhateverItsCase) {
    const Login login = registered("Lady_Cui");
    EXPECT_EQ(login.account, "Lady_Cui");
    EXPECT_TRUE(server().resumeLogin(login.token));
    // Names are compared without case, yet the account keeps the spelling it was registered with.
    EXPECT_EQ(reasonOf(server().registerAccount("lady_cui", "another password")), ServerFailure::AccountNameTaken);
    EXPECT_EQ(reasonOf(server().registerAccount("no", "plum blossom")), ServerFailure::BadAccountName);
    EXPECT_EQ(reasonOf(server().registerAccount("lady_li", "short")), ServerFailure::BadPassword);
}

TEST_F(ServerTest, AnUnknownAccountAndAWrongPasswordGetTheSameAnswer) {
    registered("lady_cui");
    const auto wrong = server().logIn("lady_cui", "wrong password");
    const auto unknown = server().logIn("lady_nobody", "wrong password");
    const auto malformed = server().logIn("x", "y");
    // A different reason or detail for a missing account would tell the caller which names exist.
    for (const auto* answer : {&wrong, &unknown, &malformed}) {
        EXPECT_EQ(reasonOf(*answer), ServerFailure::WrongLogin);
        EXPECT_EQ(answer->failure().detail, "");
    }
    const auto login = server().logIn("LADY_CUI", "plum blossom");
    ASSERT_TRUE(login);
    EXPECT_EQ(login->account, "lady_cui");
}

TEST_F(ServerTest, StoresPasswordsAndTokensOnlyAsHashes) {
    const Login login = registered("lady_cui", "a secret of mine");
    const auto guest = server().registerGuest();
    ASSERT_TRUE(guest);
    core.reset();  // the store is closed and all is on the disk

    std::string stored;
    // SQLite can hold recent commits in the -wal file until a checkpoint, so palace.db alone might
    // not contain all that was written.
    for (const auto* file : {"palace.db", "palace.db-wal"}) stored += fileBytes(folder.path() / "server" / file);
    EXPECT_THAT(stored, Not(HasSubstr("a secret of mine")));
    EXPECT_THAT(stored, Not(HasSubstr(guest->password)));
    EXPECT_THAT(stored, Not(HasSubstr(login.token.text)));
    EXPECT_THAT(stored, Not(HasSubstr(guest->login.token.text)));
    // The checks above would also pass on no bytes at all; finding the mark of an Argon2id hash
    // shows that stored passwords were really read.
    EXPECT_THAT(stored, HasSubstr("$argon2id$"));
}

TEST_F(ServerTest, AGuestHasARandomPasswordThatLogsIn) {
    const auto guest = server().registerGuest();
    const auto other = server().registerGuest();
    ASSERT_TRUE(guest && other);
    EXPECT_TRUE(isAccountName(guest->login.account));
    EXPECT_TRUE(isPassword(guest->password));
    EXPECT_NE(guest->login.account, other->login.account);
    EXPECT_NE(guest->password, other->password);
    EXPECT_TRUE(server().logIn(guest->login.account, guest->password));
}

TEST_F(ServerTest, LoggingOutEndsThatLoginOnly) {
    const Login first = registered("lady_cui");
    const Login second = *server().logIn("lady_cui", "plum blossom");
    EXPECT_NE(first.token, second.token);
    EXPECT_TRUE(server().logOut(first.token));
    EXPECT_EQ(reasonOf(server().resumeLogin(first.token)), ServerFailure::NotLoggedIn);
    EXPECT_TRUE(server().resumeLogin(second.token));
    // Text that belongs to no login is refused with the same reason as a token that was logged
    // out, whether it is short or 64 characters long.
    EXPECT_EQ(reasonOf(server().resumeLogin(LoginToken{"made up"})), ServerFailure::NotLoggedIn);
    EXPECT_EQ(reasonOf(server().resumeLogin(LoginToken{std::string(64, 'a')})), ServerFailure::NotLoggedIn);
}

TEST_F(ServerTest, ChangingThePasswordEndsTheOtherLogins) {
    const Login here = registered("lady_cui");
    const Login elsewhere = *server().logIn("lady_cui", "plum blossom");
    EXPECT_EQ(reasonOf(server().changePassword(here.token, "not my password", "orchid garden")),
              ServerFailure::WrongPassword);
    EXPECT_EQ(reasonOf(server().changePassword(here.token, "plum blossom", "short")), ServerFailure::BadPassword);
    EXPECT_TRUE(server().resumeLogin(elsewhere.token));

    EXPECT_TRUE(server().changePassword(here.token, "plum blossom", "orchid garden"));
    // The login that makes the change keeps its token, so the user stays logged in there.
    EXPECT_TRUE(server().resumeLogin(here.token));
    EXPECT_EQ(reasonOf(server().resumeLogin(elsewhere.token)), ServerFailure::NotLoggedIn);
    EXPECT_EQ(reasonOf(server().logIn("lady_cui", "plum blossom")), ServerFailure::WrongLogin);
    EXPECT_TRUE(server().logIn("lady_cui", "orchid garden"));
}

TEST_F(ServerTest, RepeatedFailuresAreSlowedAlikeForKnownAndUnknownAccounts) {
    registered("lady_cui");
    for (const std::string account : {"lady_cui", "lady_nobody"}) {
        // For one account, freeFailures wrong tries are answered as plain failures and the next
        // try is held back for firstWait. When that has run out, one try is let through, and its
        // failure makes the wait 2 * firstWait.
        for (int failure = 0; failure < ServerCore::freeFailures; ++failure)
            EXPECT_EQ(reasonOf(server().logIn(account, "wrong password")), ServerFailure::WrongLogin);
        const auto slowed = server().logIn(account, "plum blossom");  // not even the right password gets through
        ASSERT_EQ(reasonOf(slowed), ServerFailure::TooManyTries) << account;
        EXPECT_EQ(slowed.failure().wait, std::chrono::seconds(ServerCore::firstWait));

        pass(ServerCore::firstWait);
        EXPECT_EQ(reasonOf(server().logIn(account, "wrong password")), ServerFailure::WrongLogin);
        EXPECT_EQ(server().logIn(account, "plum blossom").failure().wait,
                  std::chrono::seconds(2 * ServerCore::firstWait));  // each further failure doubles the wait
        pass(2 * ServerCore::firstWait);
    }
    EXPECT_TRUE(server().logIn("lady_cui", "plum blossom"));
    EXPECT_EQ(reasonOf(server().logIn("lady_cui", "wrong password")), ServerFailure::WrongLogin);
    EXPECT_TRUE(server().logIn("lady_cui", "plum blossom"));  // a success forgives the failures before it

    // lady_nobody still has failures from the loop above, so some of these tries may be held back;
    // their answers are not checked.
    for (int failure = 0; failure < ServerCore::freeFailures; ++failure) server().logIn("lady_nobody", "wrong one");
    pass(ServerCore::forgetFailuresAfter);
    EXPECT_EQ(reasonOf(server().logIn("lady_nobody", "wrong one")), ServerFailure::WrongLogin);
    // This second try is the telling one: after a wait one try gets through in any case, but had
    // the failures been kept, it would have held back the next.
    EXPECT_EQ(reasonOf(server().logIn("lady_nobody", "wrong one")), ServerFailure::WrongLogin)
        << "an hour without failures forgets them";
}

TEST_F(ServerTest, AfterFourFailuresInARowAPasswordChangeAMailAndAnInheritCodeWait) {
    const Login login = registered("lady_cui");
    const InheritCode pair = *server().issueInheritCode(login.token);
    // The wrong code must differ whatever was drawn, so it repeats a digit that is not the first
    // of the real code: a code that begins with 0 gets all ones.
    const InheritCode wrong{pair.id, std::string(ServerCore::inheritCodeLength, pair.code[0] == '0' ? '1' : '0')};
    using Outcome = std::optional<ServerFailure::Reason>;  // none for a success
    const auto outcome = [](const auto& answer) { return answer ? Outcome() : Outcome(answer.failure().reason); };
    // The successful password change keeps login.token, so the mail case after it can still
    // present it.
    const struct {
        std::string_view what;
        std::function<Outcome()> fail, succeed;
    } cases[] = {
        {"password change",
         [&] { return outcome(server().changePassword(login.token, "wrong password", "orchid garden")); },
         [&] { return outcome(server().changePassword(login.token, "plum blossom", "orchid garden")); }},
        // Every mail counts, so that nobody floods a mailbox.
        {"mail", [&] { return outcome(server().mailBindCode(login.token, "cui@palace.example")); },
         [&] { return outcome(server().mailBindCode(login.token, "cui@palace.example")); }},
        {"inherit code", [&] { return outcome(server().redeemInheritCode(wrong)); },
         [&] { return outcome(server().redeemInheritCode(pair)); }},
    };
    // The right call is refused too while the wait lasts, and goes through once firstWait is over.
    // The mails sent before the inherit code case leave its free tries whole, so the two are
    // counted apart.
    for (const auto& [what, fail, succeed] : cases) {
        for (int failure = 0; failure < ServerCore::freeFailures; ++failure)
            EXPECT_NE(fail(), ServerFailure::TooManyTries) << what << ", failure " << failure + 1;
        EXPECT_EQ(succeed(), ServerFailure::TooManyTries) << what;
        pass(ServerCore::firstWait);
        EXPECT_EQ(succeed(), std::nullopt) << what;
    }
}

TEST_F(ServerTest, BindsAMailboxWithACodeFromTheOutbox) {
    const Login login = registered("lady_cui");
    EXPECT_EQ(reasonOf(server().mailBindCode(login.token, "not a mailbox")), ServerFailure::BadEmail);
    const auto receipt = server().mailBindCode(login.token, "cui@palace.example");
    ASSERT_TRUE(receipt);
    EXPECT_EQ(receipt->outbox, (folder.path() / "server/outbox").string());
    const std::string code = mailedCode();
    // Stops here on a malformed code, since the WrongMailCode answers below could otherwise come
    // for the wrong reason.
    ASSERT_TRUE(isMailCode(code));

    // A code holds only for the address it was mailed to. This failed try does not spend it, as
    // the next call shows.
    EXPECT_EQ(reasonOf(server().bindEmail(login.token, "other@palace.example", code)), ServerFailure::WrongMailCode);
    EXPECT_TRUE(server().bindEmail(login.token, "cui@palace.example", code));
    EXPECT_EQ(reasonOf(server().bindEmail(login.token, "cui@palace.example", code)), ServerFailure::WrongMailCode)
        << "a code works once";
}

TEST_F(ServerTest, AMailCodeDiesAfterTenMinutesOrFiveWrongTries) {
    const Login login = registered("lady_cui");
    server().mailBindCode(login.token, "cui@palace.example");
    // Exactly the lifetime goes by, so the test also fixes that a code is dead at that moment and
    // not just after it.
    pass(ServerCore::mailCodeSeconds);
    EXPECT_EQ(reasonOf(server().bindEmail(login.token, "cui@palace.example", mailedCode())),
              ServerFailure::WrongMailCode);

    server().mailBindCode(login.token, "cui@palace.example");
    const std::string code = mailedCode();
    const std::string wrong = code == "000000" ? "111111" : "000000";
    for (int tries = 0; tries < ServerCore::mailCodeTries; ++tries)
        EXPECT_EQ(reasonOf(server().bindEmail(login.token, "cui@palace.example", wrong)), ServerFailure::WrongMailCode);
    EXPECT_EQ(reasonOf(server().bindEmail(login.token, "cui@palace.example", code)), ServerFailure::WrongMailCode);
}

TEST_F(ServerTest, ResettingThePasswordEndsEveryLogin) {
    const Login login = registered("lady_cui");
    server().mailBindCode(login.token, "cui@palace.example");
    ASSERT_TRUE(server().bindEmail(login.token, "cui@palace.example", mailedCode()));

    // An account without a mailbox, and none at all, are answered as an account with one.
    registered("lady_li");
    // lady_cui comes last in the list, and the code read next must be hers.
    for (const auto* account : {"lady_li", "lady_nobody", "lady_cui"}) EXPECT_TRUE(server().mailResetCode(account));
    const std::string code = mailedCode();

    EXPECT_EQ(reasonOf(server().resetPassword("lady_li", code, "orchid garden")), ServerFailure::WrongMailCode);
    // A refused new password leaves the code usable, for the next call succeeds with it.
    EXPECT_EQ(reasonOf(server().resetPassword("lady_cui", code, "short")), ServerFailure::BadPassword);
    EXPECT_TRUE(server().resetPassword("lady_cui", code, "orchid garden"));
    // Unlike changePassword, a reset is called without a token, so there is no login to spare.
    EXPECT_EQ(reasonOf(server().resumeLogin(login.token)), ServerFailure::NotLoggedIn);
    EXPECT_TRUE(server().logIn("lady_cui", "orchid garden"));
    EXPECT_EQ(reasonOf(server().resetPassword("lady_cui", code, "another garden")), ServerFailure::WrongMailCode);
}

TEST_F(ServerTest, MailIsInTheServersLanguage) {
    ServerSettings chinese = settings();
    chinese.language = Language::Chinese;
    // This local core hides the fixture's server() for the rest of the test, so the calls below go
    // to the one set to Chinese.
    ServerCore server(chinese);
    const Login login = *server.registerAccount("lady_cui", "plum blossom");
    server.mailBindCode(login.token, "cui@palace.example");
    // Takes the first entry of the folder, whose order is unspecified; that works because the test
    // sends one mail.
    std::filesystem::path mail = *std::filesystem::directory_iterator(folder.path() / "server/outbox");
    EXPECT_THAT(fileBytes(mail), HasSubstr("绑定邮箱的验证码"));
    EXPECT_THAT(fileBytes(mail), HasSubstr("cui@palace.example"));
}

}  // namespace
}  // namespace palace
