/*
 * Answers the requests of the embedded server out of one SQLite store and a key file beside it. A
 * request does its work inside `withStore`, which opens the store on first need and turns a
 * `StoreFault` into an answer, dropping the store so that the next request opens it anew. The
 * usual path turns the token into an account, checks the wait for repeated failures, does the slow
 * hashing, and only then begins a transaction. `Store` holds the shared SQL and leaves
 * transactions to its callers: what they do not commit is not meant to stay, so even a refusal
 * commits when it has counted a failure.
 */
#include "server/ServerCore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <tuple>

#include "common/AtomicFile.h"
#include "common/ContentError.h"
#include "common/Text.h"
#include "common/unicode/Folding.h"
#include "server/Database.h"
#include "server/InputRules.h"
#include "server/ServerContent.h"

namespace palace {

namespace fs = std::filesystem;

namespace {

/// 2: a role's name is compared by its folded form, `name_key`.
constexpr int schemaVersion = 2;
// Sixteen signs of four bits each. `isToken` accepts no others, so a token in capitals is refused
// before any lookup.
constexpr std::string_view tokenAlphabet = "0123456789abcdef";
constexpr std::size_t tokenLength = 64;  // 256 bits
// The alphabet has 54 signs, without 0, 1 and the letters I, L and O in either case, so twelve of
// them give about 69 bits.
constexpr std::size_t guestPasswordLength = 12;
constexpr std::string_view guestPasswordAlphabet = "23456789abcdefghjkmnpqrstuvwxyzABCDEFGHJKMNPQRSTUVWXYZ";

// Run once, on an empty store; a change here also needs a new `schemaVersion` and a step in the
// constructor of `Store` for stores that exist. NOCASE folds ASCII letters, so "Mei" and "mei"
// cannot both be registered. Tokens and mail codes are kept as digests, inherit codes sealed. The
// primary keys carry rules too: one role for each account and zone, one mail code for each account
// and purpose, one inherit code for each account. The INSERT OR REPLACE statements below rely on
// them.
constexpr std::string_view schema = R"(
CREATE TABLE accounts(
    id INTEGER PRIMARY KEY,
    name TEXT NOT NULL UNIQUE COLLATE NOCASE,
    password TEXT NOT NULL,
    email TEXT,
    guest INTEGER NOT NULL DEFAULT 0);
CREATE TABLE logins(
    digest BLOB PRIMARY KEY,
    account INTEGER NOT NULL REFERENCES accounts(id));
CREATE INDEX logins_of_account ON logins(account);
CREATE TABLE failures(
    key TEXT PRIMARY KEY,
    count INTEGER NOT NULL,
    until INTEGER NOT NULL,
    last INTEGER NOT NULL);
CREATE TABLE mail_codes(
    account INTEGER NOT NULL REFERENCES accounts(id),
    purpose TEXT NOT NULL,
    email TEXT NOT NULL,
    digest BLOB NOT NULL,
    expires INTEGER NOT NULL,
    tries INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY(account, purpose));
CREATE TABLE zones(
    number INTEGER PRIMARY KEY,
    name_en TEXT NOT NULL,
    name_zh TEXT NOT NULL,
    status INTEGER NOT NULL,
    is_new INTEGER NOT NULL);
CREATE TABLE notices(
    place INTEGER PRIMARY KEY,
    title_en TEXT NOT NULL, title_zh TEXT NOT NULL,
    body_en TEXT NOT NULL, body_zh TEXT NOT NULL,
    signature_en TEXT NOT NULL, signature_zh TEXT NOT NULL,
    date TEXT NOT NULL);
CREATE TABLE roles(
    account INTEGER NOT NULL REFERENCES accounts(id),
    zone INTEGER NOT NULL REFERENCES zones(number),
    name TEXT NOT NULL,
    career INTEGER NOT NULL,
    sex INTEGER NOT NULL,
    level INTEGER NOT NULL,
    exp INTEGER NOT NULL,
    last_section INTEGER NOT NULL,
    name_key TEXT NOT NULL,
    PRIMARY KEY(account, zone));
CREATE INDEX roles_by_name ON roles(zone, name_key);
CREATE TABLE role_guide(
    account INTEGER NOT NULL,
    zone INTEGER NOT NULL,
    kind INTEGER NOT NULL,
    number INTEGER NOT NULL,
    PRIMARY KEY(account, zone, kind, number),
    FOREIGN KEY(account, zone) REFERENCES roles(account, zone));
CREATE TABLE visits(
    account INTEGER NOT NULL REFERENCES accounts(id),
    zone INTEGER NOT NULL REFERENCES zones(number),
    at INTEGER NOT NULL,
    PRIMARY KEY(account, zone));
CREATE TABLE inherit_codes(
    account INTEGER PRIMARY KEY REFERENCES accounts(id),
    id TEXT NOT NULL UNIQUE,
    sealed BLOB NOT NULL);
)";

// These numbers are stored in `role_guide.kind`, so they must not change for a store that exists.
enum GuideKind { finishedGroup = 1, endedStep = 2 };

// The wall clock, because waits and expiry times are stored and must keep their meaning after a
// restart. If it is set back, they last longer by as much.
std::int64_t systemSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Refuses malformed text, the empty one included, before a digest is computed or the store is
// asked.
bool isToken(std::string_view text) {
    return text.size() == tokenLength &&
           std::ranges::all_of(text, [](char c) { return tokenAlphabet.find(c) != std::string_view::npos; });
}

Bytes bytes(std::vector<unsigned char> data) {
    return Bytes{std::move(data)};
}

// Folds ASCII letters only, as the NOCASE column of account names does. The keys of failures use
// it, so that "Mei" and "MEI" share one count instead of starting one for each spelling.
std::string lowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return lower;
}

/// A code as a player may type it: in small letters, with blanks or dashes between its groups.
std::string normalCode(std::string_view typed) {
    // "ab3-k9 t" becomes "AB3K9T". Other characters stay as typed, for `isCode` to judge.
    std::string code;
    for (char c : typed) {
        if (c == ' ' || c == '-') continue;
        code += c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
    }
    return code;
}

}  // namespace

/// The open store and the key beside it.
struct ServerCore::Store {
    Store(const ServerSettings& settings, std::function<std::int64_t()> clock);

    std::int64_t now() const { return clock(); }

    // Logins

    std::optional<std::int64_t> accountOf(const LoginToken& token);
    Login newLogin(std::int64_t account, const std::string& name);
    // Without `except` every login of the account ends; with it, that one token goes on.
    void endLogins(std::int64_t account, const LoginToken* except = nullptr);

    // Accounts, read before a write transaction begins, so that no read outlives into it

    struct Account {
        std::int64_t id;
        std::string name;
        std::string password;  // its hash
    };
    std::optional<Account> account(const std::string& name);
    std::optional<Account> account(std::int64_t id);

    // Repeated failures

    std::optional<ServerFailure> throttled(const std::string& key);
    void failed(const std::string& key);
    void cleared(const std::string& key);

    // Mail codes

    MailReceipt mail(std::int64_t account, std::string_view purpose, const std::string& email,
                     const std::string& accountName);
    /// Checks and, when it matches, uses up the code. A wrong code counts a try; the last try kills it.
    bool useCode(std::int64_t account, std::string_view purpose, const std::string& email, const std::string& code);

    // Roles

    std::optional<Role> role(std::int64_t account, int zone);
    void visit(std::int64_t account, int zone);

    // A reference to the settings of the `ServerCore`, which therefore have to outlive the
    // `Store`.
    const ServerSettings& settings;
    std::function<std::int64_t()> clock;
    fs::path outbox;
    Database database;
    // Empty only while the constructor runs: which way the key is obtained depends on the version
    // read from the database. Each path that completes the constructor sets it, so the methods use
    // it unchecked.
    std::optional<ServerKey> key;
};

namespace {

/// The store's file, checked against the key beside it and made private to its owner before SQLite opens it, so that
/// its journal files are private too.
fs::path storeFile(const fs::path& folder) {
    // `withStore` catches nothing but `StoreFault`, so a filesystem error has to be turned into
    // one here to reach the player as an answer.
    try {
        createPrivateFolders(folder);
    } catch (const fs::filesystem_error& failure) {
        throw StoreFault({ServerFailure::StoreUnwritable, folder.string() + ": " + failure.code().message()});
    }
    const fs::path store = folder / "palace.db", key = folder / "server.key";
    removeDrafts(key);
    std::error_code error;
    // With an error code, `exists` answers false when a file cannot be examined, instead of
    // throwing.
    const bool hasKey = fs::exists(key, error), hasStore = fs::exists(store, error);
    // A store that SQLite has opened once is never empty, and a key is only made for a store that holds its header. A
    // store that is gone was put away on purpose, and a new one starts.
    if (hasKey && hasStore && fs::file_size(store, error) == 0)
        throw StoreFault({ServerFailure::StoreDamaged,
                          store.string() + " is empty, but the key beside it shows that it held the server's records"});
    if (!hasStore) {
        // SQLite takes an empty file for a new database, so creating it here settles only the
        // permissions. O_EXCL lets a single process make it; one that comes second gets EEXIST and
        // goes on with the same file.
        const int descriptor = ::open(store.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (descriptor >= 0)
            ::close(descriptor);
        else if (errno != EEXIST)  // another device's server may make it at the same moment
            throw StoreFault({ServerFailure::StoreUnwritable, concat(store.string(), ": ", std::strerror(errno))});
    }
    return store;
}

/// Gives every role of a store of version 1 the folded form of its name.
void foldRoleNames(Database& database) {
    // SQLite adds a NOT NULL column only with a default other than null. The empty text stands in
    // until the loop below has filled every row.
    database.execute("ALTER TABLE roles ADD COLUMN name_key TEXT NOT NULL DEFAULT ''");
    // Collected first, so that the SELECT is finished before the updates change the table that it
    // reads.
    std::vector<std::tuple<std::string, std::int64_t, std::int64_t>> keys;
    for (Statement roles = database.prepare("SELECT name, account, zone FROM roles"); roles.step();)
        keys.emplace_back(foldedText(roles.text(0)), roles.integer(1), roles.integer(2));
    Statement update = database.prepare("UPDATE roles SET name_key = ?1 WHERE account = ?2 AND zone = ?3");
    for (const auto& [key, account, zone] : keys) update.bind({key, account, zone}).run();
    // Two names that only now read alike both stay: the roles are the players', and only new names are refused.
    database.execute("CREATE INDEX roles_by_name ON roles(zone, name_key)");
}

}  // namespace

// Opens the store and brings it to `schemaVersion`. The database is opened among the initialisers,
// after `storeFile` has checked and prepared its file; the rest needs it open. If anything throws,
// no `Store` comes about, and the next request starts again from the beginning.
ServerCore::Store::Store(const ServerSettings& settings, std::function<std::int64_t()> clock)
    : settings(settings),
      clock(std::move(clock)),
      outbox(settings.folder / "outbox"),
      database(storeFile(settings.folder)) {
    const fs::path keyFile = settings.folder / "server.key";
    // The first of two servers that open a new store at once sets it up; the other waits for it, then finds it set.
    Database::Transaction transaction(database);
    // The lambda ends the statement as soon as the number is read, so that no read is still open
    // when the tables are made or altered. A database whose version was never set reports 0.
    const std::int64_t version = [&] {
        Statement statement = database.prepare("PRAGMA user_version");
        statement.step();
        return statement.integer(0);
    }();
    if (version == 0) {
        // Any SQLite file that never set a version also reports 0. Only one without tables is
        // taken for new, so that the schema is not written among the records of another program.
        Statement tables = database.prepare("SELECT count(*) FROM sqlite_master");
        tables.step();
        if (tables.integer(0) != 0)
            throw StoreFault({ServerFailure::StoreDamaged, database.file().string() + " holds tables of another kind"});
        // A new store, and its key with it. An existing key is kept, unless a crash cut it short while it was first
        // written: nothing can have been sealed with it, since the store was never set up.
        std::error_code error;
        // Only a file that is too short goes: with 10 bytes it is removed, with 32 it is kept, and
        // with 40 it is left for `ServerKey::read` to refuse. If there is no file, `error` is set
        // and nothing is removed.
        if (const auto size = fs::file_size(keyFile, error); !error && size < ServerKey::size) fs::remove(keyFile);
        key = fs::exists(keyFile) ? ServerKey::read(keyFile) : ServerKey::create(keyFile);
        // The tables come first, since the seeds are inserted into them. Both belong to the open
        // transaction, so a crash leaves a store without tables, which is set up from the start
        // next time.
        database.execute(schema);
        seedContent(database);
    } else if (version == 1) {
        // Read, never created: the digests and sealed codes in this store belong to its key, and a
        // new key would open none of them.
        key = ServerKey::read(keyFile);
        foldRoleNames(database);
    } else if (version == schemaVersion) {
        key = ServerKey::read(keyFile);
    } else {
        // A store of an unknown version, such as a later one, is refused before anything is
        // written to it.
        throw StoreFault({ServerFailure::StoreDamaged, concat(database.file().string(), " is of version ", version,
                                                              ", which this server cannot read")});
    }
    // The version is part of the same transaction as the tables, so a store never claims a version
    // whose tables it lacks. A store that is already current has nothing to commit.
    if (version != schemaVersion) {
        database.execute(concat("PRAGMA user_version = ", schemaVersion));
        transaction.commit();
    }
    try {
        createPrivateFolders(outbox);
    } catch (const fs::filesystem_error& failure) {
        throw StoreFault({ServerFailure::StoreUnwritable, outbox.string() + ": " + failure.code().message()});
    }
}

// The store knows a token only by its digest, so the digest is what is looked up. Nothing here
// expires: a login lasts until `logOut` or `endLogins` deletes its row.
std::optional<std::int64_t> ServerCore::Store::accountOf(const LoginToken& token) {
    if (!isToken(token.text)) return std::nullopt;
    Statement find = database.prepare("SELECT account FROM logins WHERE digest = ?1");
    find.bind({bytes(tokenDigest(token.text))});
    if (!find.step()) return std::nullopt;
    return find.integer(0);
}

// The plain token exists only in the answer; the row holds its digest, so a lost token cannot be
// read back. Callers hold a transaction, which keeps the login together with the change that led
// to it.
Login ServerCore::Store::newLogin(std::int64_t account, const std::string& name) {
    LoginToken token{randomText(tokenLength, tokenAlphabet)};
    database.prepare("INSERT INTO logins(digest, account) VALUES(?1, ?2)")
        .bind({bytes(tokenDigest(token.text)), account})
        .run();
    return Login{name, std::move(token)};
}

void ServerCore::Store::endLogins(std::int64_t account, const LoginToken* except) {
    if (except)
        database.prepare("DELETE FROM logins WHERE account = ?1 AND digest <> ?2")
            .bind({account, bytes(tokenDigest(except->text))})
            .run();
    else
        database.prepare("DELETE FROM logins WHERE account = ?1").bind({account}).run();
}

// The column compares without case, so "MEI" finds "Mei"; the name returned is the one in the row,
// as it was registered.
std::optional<ServerCore::Store::Account> ServerCore::Store::account(const std::string& name) {
    Statement find = database.prepare("SELECT id, name, password FROM accounts WHERE name = ?1");
    find.bind({name});
    if (!find.step()) return std::nullopt;
    return Account{find.integer(0), find.text(1), find.text(2)};
}

std::optional<ServerCore::Store::Account> ServerCore::Store::account(std::int64_t id) {
    Statement find = database.prepare("SELECT id, name, password FROM accounts WHERE id = ?1");
    find.bind({id});
    if (!find.step()) return std::nullopt;
    return Account{find.integer(0), find.text(1), find.text(2)};
}

// Only reads. A count that is still below `freeFailures` has 0 in `until`, which lies in the past
// and so lets the request through.
std::optional<ServerFailure> ServerCore::Store::throttled(const std::string& key) {
    Statement find = database.prepare("SELECT until FROM failures WHERE key = ?1");
    find.bind({key});
    if (!find.step() || find.integer(0) <= now()) return std::nullopt;
    return ServerFailure{ServerFailure::TooManyTries, {}, std::chrono::seconds(find.integer(0) - now())};
}

// Counts one failure under the key and sets the wait that follows from it. The caller has to
// commit even though its own request is refused, or the failure is forgotten.
void ServerCore::Store::failed(const std::string& key) {
    Statement find = database.prepare("SELECT count, last FROM failures WHERE key = ?1");
    find.bind({key});
    // `step` comes first because the columns may be read only when there is a row. `recent` thus
    // also tells the next line that a count exists.
    const bool recent = find.step() && now() - find.integer(1) < forgetFailuresAfter;
    // After a pause of `forgetFailuresAfter` or more, the count starts at 1 again, however high it
    // was.
    const std::int64_t count = recent ? find.integer(0) + 1 : 1;
    std::int64_t until = 0;
    if (count >= freeFailures) {
        // At `freeFailures` the wait is `firstWait`, and each further failure doubles it: three
        // more give eight times as much, up to `longestWait`. The limit of 20 doublings keeps the
        // shift from overflowing when the count grows large.
        const std::int64_t doublings = std::min<std::int64_t>(count - freeFailures, 20);
        until = now() + std::min(firstWait << doublings, longestWait);
    }
    database.prepare("INSERT OR REPLACE INTO failures(key, count, until, last) VALUES(?1, ?2, ?3, ?4)")
        .bind({key, count, until, now()})
        .run();
}

void ServerCore::Store::cleared(const std::string& key) {
    database.prepare("DELETE FROM failures WHERE key = ?1").bind({key}).run();
}

// Makes a code, keeps its digest and writes the mail into the outbox. The row replaces an earlier
// code of the same account and purpose and sets its tries back to 0, so only the newest mail
// counts. Purpose and account are part of the digested text, as in "bind:7:" followed by the code,
// so a digest made for one account or purpose matches no other.
MailReceipt ServerCore::Store::mail(std::int64_t account, std::string_view purpose, const std::string& email,
                                    const std::string& accountName) {
    const std::string code = randomDigits(mailCodeLength);
    database
        .prepare(
            "INSERT OR REPLACE INTO mail_codes(account, purpose, email, digest, expires, tries) "
            "VALUES(?1, ?2, ?3, ?4, ?5, 0)")
        .bind({account, std::string(purpose), email, bytes(key->digest(concat(purpose, ':', account, ':', code))),
               now() + mailCodeSeconds})
        .run();

    // The seconds come first, so that files sorted by name stand in order of time.
    const fs::path file = outbox / concat(now(), '-', purpose, '-', accountName, ".txt");
    try {
        replaceFile(file, mailText(settings.language, purpose, email, accountName, code));  // its owner's alone
    } catch (const fs::filesystem_error&) {
        // Leaves before the caller commits, so that no code is kept for a mail that was never
        // written.
        throw StoreFault({ServerFailure::StoreUnwritable, file.string() + ": the mail cannot be written"});
    }
    return MailReceipt{fs::absolute(outbox).string()};
}

// Writes on every path where a row exists, so callers commit whatever the result; otherwise a
// wrong code would cost no try.
bool ServerCore::Store::useCode(std::int64_t account, std::string_view purpose, const std::string& email,
                                const std::string& code) {
    Statement find =
        database.prepare("SELECT email, digest, expires, tries FROM mail_codes WHERE account = ?1 AND purpose = ?2");
    find.bind({account, std::string(purpose)});
    if (!find.step()) return false;
    // A code is dead from the very second in `expires` on.
    const bool alive = find.integer(2) > now() && find.integer(3) < mailCodeTries;
    // The address must be the one that the code was mailed to, or a code read in one mailbox could
    // bind another. A dead or malformed code is refused before any digest is computed.
    const bool matches = alive && isMailCode(code) && find.text(0) == email &&
                         sameBytes(find.blob(1), key->digest(concat(purpose, ':', account, ':', code)));
    // The row goes when the code is used, when it is dead, and with the last try: if `tries`
    // stands at `mailCodeTries` - 1, one more wrong code deletes it. Any other wrong code only
    // raises the count.
    if (matches || !alive || find.integer(3) + 1 >= mailCodeTries)
        database.prepare("DELETE FROM mail_codes WHERE account = ?1 AND purpose = ?2")
            .bind({account, std::string(purpose)})
            .run();
    else
        database.prepare("UPDATE mail_codes SET tries = tries + 1 WHERE account = ?1 AND purpose = ?2")
            .bind({account, std::string(purpose)})
            .run();
    return matches;
}

std::optional<Role> ServerCore::Store::role(std::int64_t account, int zone) {
    Statement find = database.prepare(
        "SELECT name, career, sex, level, exp, last_section FROM roles WHERE account = ?1 AND zone = ?2");
    find.bind({account, std::int64_t(zone)});
    if (!find.step()) return std::nullopt;
    // The values are given by position, so the order of the fields in `Role` decides what each
    // column means.
    Role role{zone,
              find.text(0),
              int(find.integer(1)),
              int(find.integer(2)),
              int(find.integer(3)),
              find.integer(4),
              int(find.integer(5))};
    Statement guide = database.prepare("SELECT kind, number FROM role_guide WHERE account = ?1 AND zone = ?2");
    guide.bind({account, std::int64_t(zone)});
    // Every kind other than `finishedGroup` is put among the ended steps, so a third kind would
    // need a branch of its own.
    while (guide.step())
        (guide.integer(0) == finishedGroup ? role.guide.finishedGroups : role.guide.endedSteps)
            .insert(int(guide.integer(1)));
    return role;
}

// `at` is a counter, not a time: each visit gets one more than the account's highest so far.
// Entering zone 3, then 7, then 3 again leaves 7 with 2 and 3 with 3, so the largest number marks
// the latest zone, whatever the clock says. The caller's transaction keeps the read and the write
// together.
void ServerCore::Store::visit(std::int64_t account, int zone) {
    Statement latest = database.prepare("SELECT coalesce(max(at), 0) FROM visits WHERE account = ?1");
    latest.bind({account});
    latest.step();
    database.prepare("INSERT OR REPLACE INTO visits(account, zone, at) VALUES(?1, ?2, ?3)")
        .bind({account, std::int64_t(zone), latest.integer(0) + 1})
        .run();
}

ServerCore::ServerCore(ServerSettings settings) : settings_(std::move(settings)) {
    // A clock given in the settings wins, which lets a test move the time; the real one only fills
    // the gap.
    if (!settings_.clock) settings_.clock = systemSeconds;
}

// Defined here because `Store` is complete only in this file, and destroying the pointer to it
// requires that.
ServerCore::~ServerCore() = default;

// The hash of a random text that nobody is told, for `logIn` to check when there is no such
// account. It has the cost of real hashes, so that the check takes as much work. It is made on
// first need and then kept.
const std::string& ServerCore::unknownAccountHash() {
    if (unknownAccountHash_.empty())
        unknownAccountHash_ = hashPassword(randomText(16, codeAlphabet), settings_.passwordCost);
    return unknownAccountHash_;
}

fs::path ServerCore::outbox() const {
    return fs::absolute(settings_.folder / "outbox");
}

// If the constructor throws, `store_` stays empty, so a later request tries to open the store
// again.
ServerCore::Store& ServerCore::open() {
    if (!store_) store_ = std::make_unique<Store>(settings_, settings_.clock);
    return *store_;
}

// Runs the work of a request on the open store. The reference is good for this call only, since a
// fault closes the store. Exceptions other than `StoreFault` pass through to the caller.
template <class Value>
Answer<Value> ServerCore::withStore(const std::function<Answer<Value>(Store& store)>& work) {
    try {
        return work(open());
    } catch (const StoreFault& fault) {
        // The work has been unwound by now, its statements and transaction included, so nothing of
        // it still uses the database that is closed here.
        store_.reset();
        return fault.failure();
    }
}

// The work ignores the store, but `withStore` opens it first, so a store that cannot be used is
// reported at the greeting already.
Answer<ServerGreeting> ServerCore::connect() {
    return withStore<ServerGreeting>([](Store&) { return ServerGreeting{std::string(serverVersion)}; });
}

Answer<std::vector<Notice>> ServerCore::notices() {
    return withStore<std::vector<Notice>>([this](Store& store) {
        const bool english = settings_.language == Language::English;
        // Newest first; `place` settles equal dates, so that the order is the same at each call.
        Statement find = store.database.prepare(
            english ? "SELECT title_en, body_en, signature_en, date FROM notices ORDER BY date DESC, place"
                    : "SELECT title_zh, body_zh, signature_zh, date FROM notices ORDER BY date DESC, place");
        std::vector<Notice> notices;
        while (find.step()) notices.push_back({find.text(0), find.text(1), find.text(2), find.text(3)});
        return notices;
    });
}

Answer<Login> ServerCore::registerAccount(const std::string& account, const std::string& password) {
    if (!isAccountName(account)) return ServerFailure::BadAccountName;
    if (!isPassword(password)) return ServerFailure::BadPassword;
    // Hashing is slow on purpose, so it is done before the transaction, which would keep other
    // servers on this store waiting.
    const std::string hash = hashPassword(password, settings_.passwordCost);
    return withStore<Login>([&](Store& store) -> Answer<Login> {
        Database::Transaction transaction(store.database);
        // Asked inside the transaction, so that nobody can take the name between this check and
        // the insert.
        Statement taken = store.database.prepare("SELECT 1 FROM accounts WHERE name = ?1");
        taken.bind({account});
        if (taken.step()) return ServerFailure::AccountNameTaken;
        store.database.prepare("INSERT INTO accounts(name, password) VALUES(?1, ?2)").bind({account, hash}).run();
        // `lastRow` is evaluated before `newLogin` runs and inserts a row of its own, so it is
        // still the id of the new account.
        Login login = store.newLogin(store.database.lastRow(), account);
        transaction.commit();
        return login;
    });
}

// Makes an account that can be used at once. The password is returned in plain text this one time,
// and the store keeps only its hash.
Answer<GuestLogin> ServerCore::registerGuest() {
    const std::string password = randomText(guestPasswordLength, guestPasswordAlphabet);
    const std::string hash = hashPassword(password, settings_.passwordCost);
    return withStore<GuestLogin>([&](Store& store) -> Answer<GuestLogin> {
        Database::Transaction transaction(store.database);
        // The name has ten signs out of 32, about 2^50 possibilities, so a second round is rare.
        // The hash does not depend on the name and is not computed again.
        for (;;) {
            const std::string name = "guest_" + randomText(10, "0123456789abcdefghjkmnpqrstvwxyz");
            Statement taken = store.database.prepare("SELECT 1 FROM accounts WHERE name = ?1");
            taken.bind({name});
            if (taken.step()) continue;
            store.database.prepare("INSERT INTO accounts(name, password, guest) VALUES(?1, ?2, 1)")
                .bind({name, hash})
                .run();
            GuestLogin guest{store.newLogin(store.database.lastRow(), name), password};
            transaction.commit();
            return guest;
        }
    });
}

Answer<Login> ServerCore::logIn(const std::string& account, const std::string& password) {
    // No such account or password can have been registered, so this is answered without hashing
    // and without counting a failure.
    if (!isAccountName(account) || !isPassword(password)) return ServerFailure::WrongLogin;
    return withStore<Login>([&](Store& store) -> Answer<Login> {
        const std::string key = "login:" + lowerCase(account);
        // Comes before the password is checked: during a wait even the right password is refused,
        // and no hash is computed.
        if (auto wait = store.throttled(key)) return *wait;
        const auto found = store.account(account);
        // An unknown account takes as long as a wrong password, and is answered alike.
        const bool matches = passwordMatches(found ? found->password : unknownAccountHash(), password) && found;
        // Begun only after the slow check, so that the store is not locked meanwhile.
        Database::Transaction transaction(store.database);
        if (!matches) {
            // Has to be committed although the login is refused, or the count would never rise.
            store.failed(key);
            transaction.commit();
            return ServerFailure::WrongLogin;
        }
        store.cleared(key);
        Login login = store.newLogin(found->id, found->name);
        transaction.commit();
        return login;
    });
}

// Returns the same token with the registered name; no new login is made.
Answer<Login> ServerCore::resumeLogin(const LoginToken& token) {
    return withStore<Login>([&](Store& store) -> Answer<Login> {
        const auto account = store.accountOf(token);
        if (!account) return ServerFailure::NotLoggedIn;
        Statement find = store.database.prepare("SELECT name FROM accounts WHERE id = ?1");
        find.bind({*account});
        find.step();
        return Login{find.text(0), token};
    });
}

// Answers `Done` for an unknown or malformed token too, so it may be repeated. The single DELETE
// is a transaction of its own in SQLite.
Answer<Done> ServerCore::logOut(const LoginToken& token) {
    return withStore<Done>([&](Store& store) -> Answer<Done> {
        if (!isToken(token.text)) return Done{};
        store.database.prepare("DELETE FROM logins WHERE digest = ?1").bind({bytes(tokenDigest(token.text))}).run();
        return Done{};
    });
}

Answer<Done> ServerCore::changePassword(const LoginToken& token, const std::string& oldPassword,
                                        const std::string& newPassword) {
    return withStore<Done>([&](Store& store) -> Answer<Done> {
        const auto account = store.accountOf(token);
        if (!account) return ServerFailure::NotLoggedIn;
        if (!isPassword(newPassword)) return ServerFailure::BadPassword;
        // Counted by account id and apart from the failures of `logIn`, so wrong old passwords
        // given here do not hold up a login.
        const std::string key = concat("password:", *account);
        if (auto wait = store.throttled(key)) return *wait;
        const auto found = store.account(*account);
        const bool matches = found && isPassword(oldPassword) && passwordMatches(found->password, oldPassword);
        // Computed before the transaction because it is slow. The empty text is never stored,
        // since a wrong old password returns before the update.
        const std::string hash = matches ? hashPassword(newPassword, settings_.passwordCost) : std::string();
        Database::Transaction transaction(store.database);
        if (!matches) {
            store.failed(key);
            transaction.commit();
            return ServerFailure::WrongPassword;
        }
        store.cleared(key);
        // Once its owner has chosen a password, the account is no longer a guest's.
        store.database.prepare("UPDATE accounts SET password = ?1, guest = 0 WHERE id = ?2")
            .bind({hash, *account})
            .run();
        // Other devices have to log in again with the new password; the one that changed it stays
        // logged in.
        store.endLogins(*account, &token);
        transaction.commit();
        return Done{};
    });
}

Answer<MailReceipt> ServerCore::mailBindCode(const LoginToken& token, const std::string& email) {
    return withStore<MailReceipt>([&](Store& store) -> Answer<MailReceipt> {
        const auto account = store.accountOf(token);
        if (!account) return ServerFailure::NotLoggedIn;
        if (!isEmail(email)) return ServerFailure::BadEmail;
        const std::string key = concat("mail:", *account);
        if (auto wait = store.throttled(key)) return *wait;
        const auto found = store.account(*account);
        if (!found) return ServerFailure::NotLoggedIn;
        Database::Transaction transaction(store.database);
        // Nothing clears this key after a success, so the count starts afresh only after a pause
        // of `forgetFailuresAfter`.
        store.failed(key);  // every mail counts, so that nobody floods a mailbox
        MailReceipt receipt = store.mail(*account, "bind", email, found->name);
        transaction.commit();
        return receipt;
    });
}

Answer<Done> ServerCore::bindEmail(const LoginToken& token, const std::string& email, const std::string& code) {
    return withStore<Done>([&](Store& store) -> Answer<Done> {
        const auto account = store.accountOf(token);
        if (!account) return ServerFailure::NotLoggedIn;
        if (!isEmail(email)) return ServerFailure::BadEmail;
        Database::Transaction transaction(store.database);
        const bool matches = store.useCode(*account, "bind", email, code);
        if (matches)
            store.database.prepare("UPDATE accounts SET email = ?1 WHERE id = ?2").bind({email, *account}).run();
        // Commits before the result is looked at, because a wrong code has used up a try that must
        // be kept.
        transaction.commit();
        if (!matches) return ServerFailure::WrongMailCode;
        return Done{};
    });
}

// Gives the same receipt whether or not the account exists or has a mailbox, so the answer does
// not tell which names are taken.
Answer<MailReceipt> ServerCore::mailResetCode(const std::string& account) {
    if (!isAccountName(account)) return ServerFailure::BadAccountName;
    return withStore<MailReceipt>([&](Store& store) -> Answer<MailReceipt> {
        const std::string key = "mail:" + lowerCase(account);
        if (auto wait = store.throttled(key)) return *wait;
        Database::Transaction transaction(store.database);
        // Counted before the account is looked up, so that unknown names run into the same waits
        // as known ones.
        store.failed(key);
        Statement find = store.database.prepare("SELECT id, name, email FROM accounts WHERE name = ?1");
        find.bind({account});
        MailReceipt receipt{fs::absolute(store.outbox).string()};
        // Replaces the receipt by an equal one: both name the outbox folder. A mail is written
        // only for an account with a mailbox.
        if (find.step() && !find.isNull(2)) receipt = store.mail(find.integer(0), "reset", find.text(2), find.text(1));
        transaction.commit();
        return receipt;
    });
}

Answer<Done> ServerCore::resetPassword(const std::string& account, const std::string& code,
                                       const std::string& newPassword) {
    if (!isAccountName(account)) return ServerFailure::BadAccountName;
    if (!isPassword(newPassword)) return ServerFailure::BadPassword;
    // Computed before the code is checked, so that the slow part stays outside the transaction
    // that checks and uses it.
    const std::string hash = hashPassword(newPassword, settings_.passwordCost);
    return withStore<Done>([&](Store& store) -> Answer<Done> {
        Database::Transaction transaction(store.database);
        Statement find = store.database.prepare("SELECT id, email FROM accounts WHERE name = ?1");
        find.bind({account});
        // An unknown name, an account without a mailbox and a wrong code all end in
        // `WrongMailCode`. The code is compared with the mailbox bound now, so one mailed before
        // the binding changed no longer works.
        const bool matches =
            find.step() && !find.isNull(1) && store.useCode(find.integer(0), "reset", find.text(1), code);
        if (matches) {
            store.database.prepare("UPDATE accounts SET password = ?1, guest = 0 WHERE id = ?2")
                .bind({hash, find.integer(0)})
                .run();
            // All logins end, as the request comes without a token that could be spared.
            store.endLogins(find.integer(0));
            // Lifts a wait earned by guessing the forgotten password, so that the new one works at
            // once.
            store.cleared("login:" + lowerCase(account));
        }
        transaction.commit();
        if (!matches) return ServerFailure::WrongMailCode;
        return Done{};
    });
}

Answer<std::vector<Zone>> ServerCore::zones(const LoginToken& token) {
    return withStore<std::vector<Zone>>([&](Store& store) -> Answer<std::vector<Zone>> {
        const auto account = store.accountOf(token);
        if (!account) return ServerFailure::NotLoggedIn;
        // A column name cannot be bound as a parameter, so one of two fixed names is put into the
        // text. The left joins keep zones without a role or a visit, which come out with an empty
        // name and 0. Roles and visits are unique for each account and zone, so each zone appears
        // once.
        Statement find = store.database.prepare(
            concat("SELECT z.number, ", settings_.language == Language::English ? "z.name_en" : "z.name_zh",
                   ", z.status, z.is_new, coalesce(r.name, ''), coalesce(v.at, 0) FROM zones z "
                   "LEFT JOIN roles r ON r.zone = z.number AND r.account = ?1 "
                   "LEFT JOIN visits v ON v.zone = z.number AND v.account = ?1 ORDER BY z.number"));
        find.bind({*account});
        std::vector<Zone> zones;
        while (find.step())
            zones.push_back({int(find.integer(0)), find.text(1), ZoneStatus(find.integer(2)), find.integer(3) != 0,
                             find.text(4), find.integer(5)});
        return zones;
    });
}

namespace {

/// The zone's status, or none if there is no such zone.
std::optional<ZoneStatus> zoneStatus(Database& database, int zone) {
    Statement find = database.prepare("SELECT status FROM zones WHERE number = ?1");
    find.bind({std::int64_t(zone)});
    if (!find.step()) return std::nullopt;
    return ZoneStatus(find.integer(0));
}

}  // namespace

// An empty role is a success, not a failure: the account may enter but has yet to create one. A
// busy zone lets players in; only a closed one refuses.
Answer<std::optional<Role>> ServerCore::enterZone(const LoginToken& token, int zone) {
    return withStore<std::optional<Role>>([&](Store& store) -> Answer<std::optional<Role>> {
        const auto account = store.accountOf(token);
        if (!account) return ServerFailure::NotLoggedIn;
        const auto status = zoneStatus(store.database, zone);
        if (!status) return ServerFailure::BadRequest;
        if (*status == ZoneStatus::Closed) return ServerFailure::ZoneClosed;
        std::optional<Role> role = store.role(*account, zone);
        // Without a role no visit is recorded here; `createRole` records the first one.
        if (role) {
            Database::Transaction transaction(store.database);
            store.visit(*account, zone);
            transaction.commit();
        }
        return role;
    });
}

Answer<Role> ServerCore::createRole(const LoginToken& token, int zone, const NewRole& role) {
    return withStore<Role>([&](Store& store) -> Answer<Role> {
        const auto account = store.accountOf(token);
        if (!account) return ServerFailure::NotLoggedIn;
        const auto status = zoneStatus(store.database, zone);
        // A zone that does not exist is refused here together with an unknown career or sex.
        if (!status || role.career < 1 || role.career > 3 || (role.sex != 0 && role.sex != 1))
            return ServerFailure::BadRequest;
        if (*status == ZoneStatus::Closed) return ServerFailure::ZoneClosed;
        if (!isRoleNameForm(role.name, settings_.drawable)) return ServerFailure::BadRoleName;
        if (settings_.banned && settings_.banned(role.name)) return ServerFailure::BannedRoleName;

        // Both checks that follow depend on stored rows, so they share one transaction with the
        // insert.
        Database::Transaction transaction(store.database);
        if (store.role(*account, zone)) return ServerFailure::RoleExists;
        // Names that read alike are one name: "Taken", "ＴＡＫＥＮ" and "taken".
        const std::string key = foldedText(role.name);
        // The index on `name_key` is not unique, since upgraded stores may hold names that read
        // alike. This check is therefore all that keeps a new name apart from the others in its
        // zone.
        Statement taken = store.database.prepare("SELECT 1 FROM roles WHERE zone = ?1 AND name_key = ?2");
        taken.bind({std::int64_t(zone), key});
        if (taken.step()) return ServerFailure::RoleNameTaken;
        store.database
            .prepare(
                "INSERT INTO roles(account, zone, name, name_key, career, sex, level, exp, last_section) "
                "VALUES(?1, ?2, ?3, ?4, ?5, ?6, 1, 0, 0)")
            .bind({*account, std::int64_t(zone), role.name, key, std::int64_t(role.career), std::int64_t(role.sex)})
            .run();
        store.visit(*account, zone);
        transaction.commit();
        // The insert starts the role at level 1 with no experience and no section. The answer
        // leaves these fields to the defaults of `Role`, which have to agree.
        return Role{zone, role.name, role.career, role.sex};
    });
}

// Sections are finished strictly in order, and each is paid for once. The section number is what
// is stored; its place in the story is looked up when two sections are compared.
Answer<Role> ServerCore::finishSection(const LoginToken& token, int zone, int section) {
    // Loaded on the first finished section and kept. If loading fails, `progress_` stays empty and
    // the next call tries again.
    if (!progress_) {
        try {
            // The tables come first, because `StoryProgress` is built on them.
            tables_ = std::make_unique<TableStore>(settings_.content, settings_.language);
            progress_ = std::make_unique<StoryProgress>(*tables_);
        } catch (const ContentError& error) {
            return ServerFailure{ServerFailure::BadRequest, error.what()};
        }
    }
    return withStore<Role>([&](Store& store) -> Answer<Role> {
        const auto account = store.accountOf(token);
        if (!account) return ServerFailure::NotLoggedIn;
        Database::Transaction transaction(store.database);
        std::optional<Role> role = store.role(*account, zone);
        const StoryProgress::Section* finished = progress_->section(section);
        if (!role || !finished) return ServerFailure::BadRequest;
        const int reached = progress_->placeOf(role->lastSection);
        // Lets a client repeat a request whose answer it lost, without a second payment.
        if (finished->place <= reached) return *role;  // finished before: nothing changes
        // With place 4 reached, 4 or lower has returned above, 5 goes on, and 6 is refused because
        // it would skip one.
        if (finished->place != reached + 1) return ServerFailure::BadRequest;

        // Reckoned with the level before the gain, so a rise in level counts only from the next
        // section on.
        const std::int64_t pay = finished->hasTask ? progress_->taskPay(role->career, role->level) : 0;
        const HeroProgress standing = progress_->gain(role->career, {role->level, role->exp}, pay);
        role->level = standing.level;
        role->exp = standing.exp;
        role->lastSection = section;
        store.database
            .prepare("UPDATE roles SET level = ?1, exp = ?2, last_section = ?3 WHERE account = ?4 AND zone = ?5")
            .bind({std::int64_t(role->level), role->exp, std::int64_t(section), *account, std::int64_t(zone)})
            .run();
        transaction.commit();
        return *role;
    });
}

// Adds to the record and never removes from it, so a client may send everything it knows or only
// what is new.
Answer<Role> ServerCore::recordGuide(const LoginToken& token, int zone, const GuideRecord& progress) {
    return withStore<Role>([&](Store& store) -> Answer<Role> {
        const auto account = store.accountOf(token);
        if (!account) return ServerFailure::NotLoggedIn;
        Database::Transaction transaction(store.database);
        if (!store.role(*account, zone)) return ServerFailure::BadRequest;
        // OR IGNORE passes over entries that are already there.
        Statement add = store.database.prepare(
            "INSERT OR IGNORE INTO role_guide(account, zone, kind, number) VALUES(?1, ?2, ?3, ?4)");
        for (const auto& [kind, numbers] :
             {std::pair{finishedGroup, &progress.finishedGroups}, std::pair{endedStep, &progress.endedSteps}})
            for (const int number : *numbers)
                add.bind({*account, std::int64_t(zone), std::int64_t(kind), std::int64_t(number)}).run();
        transaction.commit();
        // Read back after the commit, so that the answer holds the older entries as well as the
        // new ones. The role was found above, so there is one to dereference.
        return *store.role(*account, zone);
    });
}

Answer<InheritCode> ServerCore::issueInheritCode(const LoginToken& token) {
    return withStore<InheritCode>([&](Store& store) -> Answer<InheritCode> {
        const auto account = store.accountOf(token);
        if (!account) return ServerFailure::NotLoggedIn;
        Database::Transaction transaction(store.database);
        InheritCode pair{randomText(inheritIdLength, codeAlphabet), randomText(inheritCodeLength, codeAlphabet)};
        // Only the id has to be unique, since redeeming looks the row up by it. If it is taken, a
        // new id is drawn and the code stays.
        for (;;) {
            Statement taken = store.database.prepare("SELECT 1 FROM inherit_codes WHERE id = ?1");
            taken.bind({pair.id});
            if (!taken.step()) break;
            pair.id = randomText(inheritIdLength, codeAlphabet);
        }
        // One row for each account: the new code takes the place of every earlier one.
        store.database.prepare("INSERT OR REPLACE INTO inherit_codes(account, id, sealed) VALUES(?1, ?2, ?3)")
            .bind({*account, pair.id, bytes(store.key->seal(pair.code))})
            .run();
        transaction.commit();
        return pair;
    });
}

// Possible because the code is sealed rather than digested: the server's key turns it back into
// text.
Answer<InheritCode> ServerCore::currentInheritCode(const LoginToken& token) {
    return withStore<InheritCode>([&](Store& store) -> Answer<InheritCode> {
        const auto account = store.accountOf(token);
        if (!account) return ServerFailure::NotLoggedIn;
        Statement find = store.database.prepare("SELECT id, sealed FROM inherit_codes WHERE account = ?1");
        find.bind({*account});
        if (!find.step()) return ServerFailure::NoInheritCode;
        const auto code = store.key->open(find.blob(1));
        // Returned rather than thrown, so the store stays open and other requests go on.
        if (!code)
            return ServerFailure{ServerFailure::StoreDamaged,
                                 store.database.file().string() + ": an inherit code does not open with the key"};
        return InheritCode{find.text(0), *code};
    });
}

Answer<Login> ServerCore::redeemInheritCode(const InheritCode& typed) {
    // Brought to the form in which codes are issued, so that small letters and dashes typed by the
    // player do no harm.
    const InheritCode pair{normalCode(typed.id), normalCode(typed.code)};
    if (!isCode(pair.id, inheritIdLength) || !isCode(pair.code, inheritCodeLength))
        return ServerFailure::WrongInheritCode;
    return withStore<Login>([&](Store& store) -> Answer<Login> {
        // Counted by id, whether or not it exists, so guessing the code of one id soon meets a
        // wait.
        const std::string key = "inherit:" + pair.id;
        if (auto wait = store.throttled(key)) return *wait;
        Database::Transaction transaction(store.database);
        Statement find = store.database.prepare(
            "SELECT c.account, c.sealed, a.name FROM inherit_codes c JOIN accounts a ON a.id = c.account WHERE c.id = "
            "?1");
        find.bind({pair.id});
        // An unknown id and a box that does not open both give no code, and get the same answer as
        // a wrong one.
        const auto code = find.step() ? store.key->open(find.blob(1)) : std::nullopt;
        if (!code || !sameBytes({code->begin(), code->end()}, {pair.code.begin(), pair.code.end()})) {
            store.failed(key);
            transaction.commit();
            return ServerFailure::WrongInheritCode;
        }
        const std::int64_t account = find.integer(0);
        store.cleared(key);
        // A code works once; a further move needs a newly issued one.
        store.database.prepare("DELETE FROM inherit_codes WHERE account = ?1").bind({account}).run();
        store.endLogins(account);  // the account has moved: the device that it left no longer holds it
        // Made after the old logins have ended, or it would be deleted along with them.
        Login login = store.newLogin(account, find.text(2));
        transaction.commit();
        return login;
    });
}

}  // namespace palace
