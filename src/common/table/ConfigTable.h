// One configuration table as its module writes it: columns of integers and strings, with no meaning attached yet.
// Features read it through typed `Rows`; tools and quick looks can use it as it is.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/table/ModuleText.h"
#include "common/table/RowIndex.h"

namespace palace {

enum class TableSet { Default, English };

/// `src/data/<name>` or `src/data/en/<name>`. Throws a `ContentError` for anything but a plain name.
std::string tablePath(TableSet set, std::string_view name);

enum class ColumnType { Integer, String };

struct Column {
    std::string_view name;
    ColumnType type;

    bool operator==(const Column&) const = default;
};

/// Read-only once made, and safe to read from several threads. Asking for a column that is not there, or for a column
/// as the other type, is a programming error and throws a `std::logic_error`.
class ConfigTable {
public:
    /// One value of a row, and where the module writes it.
    struct Cell {
        union {
            std::int64_t integer;
            const char* bytes;
        };
        std::uint32_t length;
        std::uint32_t offset;

        std::string_view string() const { return {bytes, length}; }
    };

    class Row {
    public:
        std::size_t position() const { return position_; }

        std::int64_t integer(std::size_t column) const { return cell(column, ColumnType::Integer).integer; }
        std::int64_t integer(std::string_view column) const { return integer(table_->requireColumn(column)); }
        std::string_view string(std::size_t column) const { return cell(column, ColumnType::String).string(); }
        std::string_view string(std::string_view column) const { return string(table_->requireColumn(column)); }

    private:
        friend class ConfigTable;
        Row(const ConfigTable& table, std::size_t position) : table_(&table), position_(position) {}
        const Cell& cell(std::size_t column, ColumnType type) const;

        const ConfigTable* table_;
        std::size_t position_;
    };

    struct Match {
        std::string_view column;
        KeyPart value;
    };

    /// Reads the whole text, or throws a `ContentError`. The last part of the path is the table's name.
    ConfigTable(std::string path, std::string text);

    std::string_view name() const { return name_; }
    TableSet set() const;
    bool isKeyed() const { return keyed_; }
    std::size_t rowCount() const { return rowOffsets_.size(); }

    /// In written order. A field that rows write twice counts once, at its first place, with its later value.
    std::span<const Column> columns() const { return columns_; }
    std::optional<std::size_t> findColumn(std::string_view name) const;

    /// By position in written order, from 0.
    Row row(std::size_t position) const;

    /// None in an array table.
    std::optional<Row> rowByKey(std::int64_t key) const;

    /// The rows whose named columns, up to three, hold these values, in written order. The first search by some
    /// columns builds their index.
    std::vector<Row> rowsWhere(std::initializer_list<Match> matches) const;

    const Cell& cell(std::size_t row, std::size_t column) const { return fieldsOf(row)[fieldOfColumn_[column]]; }
    Place placeOf(std::size_t row) const { return module_.placeAt(rowOffsets_[row]); }
    Place placeOf(std::size_t row, std::size_t column) const { return module_.placeAt(cell(row, column).offset); }

    /// The module as it is written, for those who rewrite it: every field of a row, and the shared strings.
    const ModuleText& module() const { return module_; }
    std::span<const Column> fields() const { return fields_; }
    std::span<const Cell> fieldsOf(std::size_t row) const { return {&cells_[row * fields_.size()], fields_.size()}; }
    std::span<const Cell> sharedStrings() const { return shared_; }

private:
    class Parser;

    std::size_t requireColumn(std::string_view name) const;
    RowIndex indexOver(std::vector<std::size_t> columns) const;

    ModuleText module_;
    std::string_view name_;
    bool keyed_ = false;
    std::vector<Column> fields_;
    std::vector<Column> columns_;
    std::vector<std::size_t> fieldOfColumn_;
    std::vector<Cell> shared_;
    std::vector<Cell> cells_;  // row after row
    std::vector<std::uint32_t> rowOffsets_;
    RowIndex keyIndex_;

    mutable std::mutex searchMutex_;
    mutable std::map<std::vector<std::size_t>, RowIndex> searchIndexes_;
};

}  // namespace palace
