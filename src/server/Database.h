// The server's one SQLite file, as the server uses it: statements whose every value is bound, whole transactions, and
// a store that is damaged or cannot be written told apart by what SQLite says of it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/GameServer.h"

struct sqlite3;
struct sqlite3_stmt;

namespace palace {

/// The store failed; `failure` says how, and which file.
class StoreFault : public std::runtime_error {
public:
    explicit StoreFault(ServerFailure failure) : std::runtime_error(failure.detail), failure_(std::move(failure)) {}

    const ServerFailure& failure() const { return failure_; }

private:
    ServerFailure failure_;
};

/// A blob, apart from a text.
struct Bytes {
    std::vector<unsigned char> data;
};

using SqlValue = std::variant<std::nullptr_t, std::int64_t, std::string, Bytes>;

class Statement {
public:
    Statement(sqlite3* database, std::string_view sql, const std::filesystem::path& file);
    Statement(const Statement&) = delete;
    ~Statement();

    /// Binds the values in order, to ?1, ?2, ...
    Statement& bind(std::initializer_list<SqlValue> values);

    /// The next row; false when there is none.
    bool step();
    /// Runs the statement to its end.
    void run();

    std::int64_t integer(int column) const;
    std::string text(int column) const;
    std::vector<unsigned char> blob(int column) const;
    bool isNull(int column) const;

private:
    void fail(int code) const;

    sqlite3* database_;
    sqlite3_stmt* statement_ = nullptr;
    const std::filesystem::path& file_;
};

class Database {
public:
    /// Opens the file, creating it if it is missing, with writes that survive a killed process or a lost machine.
    /// Throws `StoreFault`.
    explicit Database(std::filesystem::path file);
    Database(const Database&) = delete;
    ~Database();

    const std::filesystem::path& file() const { return file_; }

    Statement prepare(std::string_view sql) { return Statement(handle_, sql, file_); }
    void execute(std::string_view sql);

    /// The id of the row that the last INSERT made.
    std::int64_t lastRow() const;
    /// How many rows the last statement changed.
    int changes() const;

    /// A write transaction: committed by `commit`, rolled back if it goes out of scope before.
    class Transaction {
    public:
        explicit Transaction(Database& database);
        Transaction(const Transaction&) = delete;
        ~Transaction();
        void commit();

    private:
        Database& database_;
        bool open_ = true;
    };

private:
    std::filesystem::path file_;
    sqlite3* handle_ = nullptr;
};

/// What a failed SQLite call means to the player: a damaged store, or one that cannot be written.
ServerFailure storeFailure(int sqliteCode, const std::filesystem::path& file, std::string_view what);

}  // namespace palace
