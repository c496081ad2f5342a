/*
 * Runs one SQLite file through prepared statements, plain SQL and transactions, and turns failures
 * into a `StoreFault` that `storeFailure` sorts. Opening checks the file and sets up its journal
 * before a caller can use the handle. The database owns that handle and lends it to its
 * statements, so they must be gone before it closes. A statement goes from `bind` to `step`, and
 * the column readers then look at the row where `step` stopped.
 */
#include "server/Database.h"

#include <sqlite3.h>

#include <chrono>
#include <thread>

namespace palace {
namespace {

// Serves both as SQLite's own busy timeout, 5000 milliseconds, and as the deadline of the journal
// loop.
constexpr auto busyWait = std::chrono::seconds(5);

}  // namespace

ServerFailure storeFailure(int sqliteCode, const std::filesystem::path& file, std::string_view what) {
    // The low byte of an extended code is its primary code: SQLITE_CORRUPT_VTAB is 267, and 267 &
    // 0xff is 11, SQLITE_CORRUPT, hence damaged. A full disk or a busy file falls to the other
    // reason.
    const int primary = sqliteCode & 0xff;
    const bool damaged = primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT ||
                         primary == SQLITE_SCHEMA || primary == SQLITE_MISMATCH;
    std::string detail = file.string() + ": " + std::string(what);
    return ServerFailure{damaged ? ServerFailure::StoreDamaged : ServerFailure::StoreUnwritable, std::move(detail)};
}

// Keeps a reference to the path, so the owner of `file` must outlive the statement.
Statement::Statement(sqlite3* database, std::string_view sql, const std::filesystem::path& file)
    : database_(database), file_(file) {
    if (const int code = sqlite3_prepare_v2(database_, sql.data(), int(sql.size()), &statement_, nullptr)) fail(code);
}

Statement::~Statement() {
    sqlite3_finalize(statement_);
}

Statement& Statement::bind(std::initializer_list<SqlValue> values) {
    // SQLite refuses new values on a statement that is still stepping, and a reset alone keeps the
    // old ones. After the clearing, a place that `values` does not reach reads as NULL.
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
    int place = 1;
    // SQLITE_TRANSIENT has SQLite copy texts and blobs, because the list may be gone when `step`
    // runs.
    for (const SqlValue& value : values) {
        int code = SQLITE_OK;
        if (const auto* number = std::get_if<std::int64_t>(&value))
            code = sqlite3_bind_int64(statement_, place, *number);
        else if (const auto* text = std::get_if<std::string>(&value))
            code = sqlite3_bind_text(statement_, place, text->data(), int(text->size()), SQLITE_TRANSIENT);
        else if (const auto* bytes = std::get_if<Bytes>(&value))
            code = sqlite3_bind_blob(statement_, place, bytes->data.data(), int(bytes->data.size()), SQLITE_TRANSIENT);
        else
            code = sqlite3_bind_null(statement_, place);
        if (code) fail(code);
        ++place;
    }
    return *this;
}

bool Statement::step() {
    const int code = sqlite3_step(statement_);
    if (code == SQLITE_ROW) return true;
    if (code == SQLITE_DONE) return false;
    fail(code);
    return false;
}

void Statement::run() {
    while (step()) {
    }
}

std::int64_t Statement::integer(int column) const {
    return sqlite3_column_int64(statement_, column);
}

std::string Statement::text(int column) const {
    const auto* text = sqlite3_column_text(statement_, column);
    // The length is asked for after the text, since fetching the text may convert the value and
    // change its size. NULL comes out as an empty string; `isNull` tells the two apart.
    return text ? std::string(reinterpret_cast<const char*>(text), sqlite3_column_bytes(statement_, column))
                : std::string();
}

std::vector<unsigned char> Statement::blob(int column) const {
    const auto* data = static_cast<const unsigned char*>(sqlite3_column_blob(statement_, column));
    return data ? std::vector<unsigned char>(data, data + sqlite3_column_bytes(statement_, column))
                : std::vector<unsigned char>();
}

bool Statement::isNull(int column) const {
    // Ask this before reading the column as another type: after a conversion SQLite leaves the
    // type undefined.
    return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

void Statement::fail(int code) const {
    throw StoreFault(storeFailure(code, file_, sqlite3_errmsg(database_)));
}

Database::Database(std::filesystem::path file) : file_(std::move(file)) {
    const int code = sqlite3_open_v2(file_.c_str(), &handle_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code) {
        // A failed open usually still yields a handle, which holds the message and has to be
        // closed, in that order.
        ServerFailure failure = storeFailure(code, file_, handle_ ? sqlite3_errmsg(handle_) : "cannot be opened");
        sqlite3_close(handle_);
        handle_ = nullptr;
        throw StoreFault(std::move(failure));
    }
    // A constructor that throws gets no destructor call, so the catch below closes the handle.
    try {
        // Another device's client may be writing the same store.
        sqlite3_busy_timeout(handle_, int(std::chrono::milliseconds(busyWait).count()));
        sqlite3_extended_result_codes(handle_, 1);
        {
            // The block finalises this statement before the journal changes; an open one would
            // also keep `sqlite3_close` from closing.
            Statement check = prepare("PRAGMA quick_check");
            while (check.step())
                if (const std::string line = check.text(0); line != "ok")
                    throw StoreFault({ServerFailure::StoreDamaged, file_.string() + " is damaged: " + line});
        }
        // A commit returns once the log is on the disk, so that what the server has confirmed outlives a crash.
        // Choosing the log takes the file for itself, and SQLite does not wait for that: while another server opens
        // the same new store, this one tries again.
        for (const auto until = std::chrono::steady_clock::now() + busyWait;;) {
            const int code = sqlite3_exec(handle_, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
            // Success and any error but busy end the loop at once; busy ends it only after the
            // deadline, and is then thrown.
            if ((code & 0xff) != SQLITE_BUSY || std::chrono::steady_clock::now() > until) {
                if (code) throw StoreFault(storeFailure(code, file_, sqlite3_errmsg(handle_)));
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // This setting and the next belong to the connection, not to the file, so every opening
        // makes them anew.
        execute("PRAGMA synchronous = FULL");
        execute("PRAGMA foreign_keys = ON");
    } catch (...) {
        sqlite3_close(handle_);
        throw;
    }
}

Database::~Database() {
    sqlite3_close(handle_);
}

void Database::execute(std::string_view sql) {
    char* message = nullptr;
    if (const int code = sqlite3_exec(handle_, std::string(sql).c_str(), nullptr, nullptr, &message)) {
        const std::string what = message ? message : sqlite3_errstr(code);
        sqlite3_free(message);
        throw StoreFault(storeFailure(code, file_, what));
    }
}

std::int64_t Database::lastRow() const {
    return sqlite3_last_insert_rowid(handle_);
}

int Database::changes() const {
    return sqlite3_changes(handle_);
}

Database::Transaction::Transaction(Database& database) : database_(database) {
    // IMMEDIATE takes the write lock now, so a busy store shows here and not at a write halfway
    // through.
    database_.execute("BEGIN IMMEDIATE");
}

Database::Transaction::~Transaction() {
    // The result is ignored, as a destructor must not throw.
    if (open_) sqlite3_exec(database_.handle_, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::Transaction::commit() {
    database_.execute("COMMIT");
    // Reached only if COMMIT succeeded; if it threw, the destructor still rolls back.
    open_ = false;
}

}  // namespace palace
