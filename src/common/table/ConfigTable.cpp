/*
 * Parses a module's text into flat arrays of cells and finds rows by position, key or column
 * values. The constructor does all the parsing: shared strings first, then rows, where the first
 * row fixes the names, order and types of the fields that every later row must repeat. A keyed
 * table then gets an index of its keys, which also brings repeated keys to light. Other indexes
 * are made when a search first needs them, and they are the only state that changes after
 * construction, so a mutex guards them.
 */
#include "common/table/ConfigTable.h"

#include <algorithm>
#include <stdexcept>

#include "common/table/ModuleReader.h"

namespace palace {
namespace {

constexpr std::string_view sharedListName = "com_tab";
constexpr std::size_t mostFields = 256;

std::string_view describe(ColumnType type) {
    return type == ColumnType::Integer ? "an integer" : "a string";
}

}  // namespace

/// Fills a table from its text in one pass.
class ConfigTable::Parser {
public:
    explicit Parser(ConfigTable& table) : table_(table), reader_(table.module_) {}

    // The shared strings must come first, because a row's reference is resolved as soon as it is
    // read.
    void parse() {
        readStatement(sharedListName, [this] { readSharedString(); });
        readStatement(table_.name_, [this] { readRow(); });
        reader_.finish(table_.name_);
        // The reservation made after the first row is a guess. If it was more than a quarter too
        // large, as with room for 1300 cells and only 1000 read, the surplus is given back.
        if (table_.cells_.capacity() > table_.cells_.size() * 5 / 4) table_.cells_.shrink_to_fit();
    }

private:
    void readStatement(std::string_view name, auto readEntry) {
        reader_.expectName("local");
        reader_.expectName(name);
        reader_.expect('=');
        reader_.expect('{');
        // An empty list has to be caught here, since the loop below reads at least one entry.
        if (reader_.take('}')) return;
        do readEntry();
        while (reader_.continues());
    }

    void readSharedString() {
        // Without this check `readValue` would also take an integer, or a reference to another
        // shared string.
        if (reader_.peek() != '"') reader_.failExpecting("a string");
        readValue(table_.shared_.emplace_back());
    }

    void readRow() {
        const bool first = table_.rowOffsets_.empty();
        const std::uint32_t start = reader_.offset();
        // The first row decides for the whole table whether rows are written with a key.
        if (first) table_.keyed_ = reader_.peek() == '[';
        const std::int64_t key = table_.keyed_ ? readKey() : 0;
        reader_.expect('{');
        if (first)
            readFirstFields();
        else
            readFields();
        reader_.setField({});
        // This must come before `checkKey`, which takes the last row counted as the one just read.
        table_.rowOffsets_.push_back(start);

        if (table_.keyed_) checkKey(key, start);
        if (first) reserveLikeFirstRow(start);
    }

    std::int64_t readKey() {
        reader_.expect('[');
        if (reader_.peek() == '-') reader_.failExpecting("a key that is not negative");
        const std::int64_t key = reader_.integer();
        reader_.expect(']');
        reader_.expect('=');
        return key;
    }

    // A key only repeats the first column: `[7]` before a row whose first column is 7 passes,
    // before one with 8 it fails.
    void checkKey(std::int64_t key, std::uint32_t start) const {
        const Column& column = table_.columns_.front();
        if (column.type != ColumnType::Integer || table_.cell(table_.rowCount() - 1, 0).integer != key)
            reader_.failAt(start, concat(column.name, ": differs from the row's key ", key));
    }

    void readFirstFields() {
        do {
            // Checked before the field is read, so 256 fields pass and the next one fails.
            if (table_.fields_.size() == mostFields) reader_.failAt(reader_.offset(), "the row has too many fields");
            const std::string_view name = reader_.name();
            addField({name, readField(name)});
        } while (reader_.continues());
    }

    // A name that comes again keeps its column but points it at the later field. Fields a, b, a
    // give the columns a, b with the field positions 2, 1, while `fields_` keeps all three, so
    // that cells can still be counted by field.
    void addField(Column field) {
        const std::size_t column = table_.findColumn(field.name).value_or(table_.columns_.size());
        if (column == table_.columns_.size()) {
            table_.columns_.emplace_back();
            table_.fieldOfColumn_.emplace_back();
        }
        table_.columns_[column] = field;
        table_.fieldOfColumn_[column] = table_.fields_.size();
        table_.fields_.push_back(field);
    }

    void readFields() {
        // Goes through the fields, not the columns, so a name written twice in the first row must
        // be written twice in each row.
        for (const Column& field : table_.fields_) {
            const bool separated = &field == table_.fields_.data() || reader_.take(',');
            if (!separated) reader_.failExpecting(concat("',' and the field '", field.name, '\''));
            reader_.setField({});
            if (!reader_.takeName(field.name)) reader_.failExpecting(concat("the field '", field.name, '\''));
            const ColumnType type = readField(field.name);
            if (type != field.type)
                reader_.failAt(table_.cells_.back().offset, concat("expected ", describe(field.type),
                                                                   " as in the first row, found ", describe(type)));
        }
        if (!reader_.take('}')) reader_.failExpecting("'}' as in the first row");
    }

    ColumnType readField(std::string_view name) {
        reader_.setField(name);
        reader_.expect('=');
        // The reference to the new cell stays good because `readValue` adds nothing to `cells_`.
        return readValue(table_.cells_.emplace_back());
    }

    // Fills only one side of the cell's union. The cell does not record which, so the type
    // returned here, kept in the column, is the only way to tell.
    ColumnType readValue(Cell& cell) {
        cell.offset = reader_.offset();
        const char first = reader_.peek();
        if (isDigit(first) || first == '-') {
            cell.integer = reader_.integer();
            return ColumnType::Integer;
        }
        const std::string_view text = first == '"' ? reader_.string() : readSharedReference(cell.offset);
        // Only address and length are kept, so the characters must live as long as the table.
        cell.bytes = text.data();
        cell.length = static_cast<std::uint32_t>(text.size());
        return ColumnType::String;
    }

    std::string_view readSharedReference(std::uint32_t start) {
        if (!reader_.takeName(sharedListName)) reader_.failExpecting("an integer or a string");
        reader_.expect('[');
        const std::int64_t position = reader_.integer();
        reader_.expect(']');
        // Positions count from 1, as in Lua: among 3 shared strings 1 to 3 are good, 0 and 4 fail,
        // and 1 means `shared_[0]`.
        if (position < 1 || position > std::ssize(table_.shared_))
            reader_.failAt(start, concat("there is no shared string ", position, " among ", table_.shared_.size()));
        return table_.shared_[position - 1].string();
    }

    /// Rows are much of a length, so the first tells how many cells there will be.
    void reserveLikeFirstRow(std::uint32_t start) {
        // The rest of the text divided by the first row's length: with 1000 bytes left from its
        // start and a row of 50, that is 21 rows. A wrong guess costs memory or time only, for the
        // vector still grows.
        const std::size_t rows = (table_.module_.text().size() - start) / (reader_.offset() - start) + 1;
        table_.cells_.reserve(rows * table_.fields_.size());
    }

    ConfigTable& table_;
    ModuleReader reader_;
};

std::string tablePath(TableSet set, std::string_view name) {
    std::string path = concat(set == TableSet::English ? "src/data/en/" : "src/data/", name);
    // The empty name needs its own test, because `all_of` holds for an empty range.
    if (name.empty() || !std::ranges::all_of(name, isWordCharacter)) throw ContentError({path}, "not a table's name");
    return path;
}

// `name_` is a view into the path inside `module_`, which is declared before it and so is made
// first. A path without a slash is its own name: `rfind` gives `npos`, and `npos + 1` wraps to 0.
ConfigTable::ConfigTable(std::string path, std::string text)
    : module_(std::move(path), std::move(text)),
      name_(std::string_view(module_.path()).substr(module_.path().rfind('/') + 1)) {
    Parser(*this).parse();
    if (!keyed_) return;
    keyIndex_ = indexOver({0});
    for (std::size_t row : keyIndex_.repeated())
        throw ContentError(placeOf(row),
                           concat(columns_[0].name, ": the key ", cell(row, 0).integer, " is used twice"));
}

TableSet ConfigTable::set() const {
    // Compares only the end of the path, so folders before `src/` make no difference.
    return module_.path().ends_with(tablePath(TableSet::English, name_)) ? TableSet::English : TableSet::Default;
}

std::optional<std::size_t> ConfigTable::findColumn(std::string_view name) const {
    const auto found = std::ranges::find(columns_, name, &Column::name);
    if (found == columns_.end()) return std::nullopt;
    return found - columns_.begin();
}

ConfigTable::Row ConfigTable::row(std::size_t position) const {
    if (position >= rowCount()) throw std::out_of_range(concat(name_, " has no row at position ", position));
    return {*this, position};
}

std::optional<ConfigTable::Row> ConfigTable::rowByKey(std::int64_t key) const {
    const RowPositions found = keyIndex_.matching(std::array{KeyPart(key)});
    if (found.empty()) return std::nullopt;
    return row(found.front());
}

std::vector<ConfigTable::Row> ConfigTable::rowsWhere(std::initializer_list<Match> matches) const {
    if (matches.size() > RowKey{}.size()) throw std::logic_error("a search names at most three columns");
    // A table without rows has no columns either, and `requireColumn` would throw for any name.
    if (rowCount() == 0) return {};
    std::vector<std::size_t> columns;
    std::vector<KeyPart> values;
    for (const auto& [column, value] : matches) {
        // The order of the columns is part of the index's key, so a search by a, b and one by b, a
        // build an index each.
        columns.push_back(requireColumn(column));
        values.push_back(value);
    }

    // Held while an index is built too, so threads that search by the same columns at once build
    // it only once.
    const std::scoped_lock lock(searchMutex_);
    if (!searchIndexes_.contains(columns)) searchIndexes_.emplace(columns, indexOver(columns));
    std::vector<Row> rows;
    for (std::size_t position : searchIndexes_.at(columns).matching(values)) rows.push_back(row(position));
    return rows;
}

std::size_t ConfigTable::requireColumn(std::string_view name) const {
    if (const auto column = findColumn(name)) return *column;
    throw std::logic_error(concat(name_, " has no column ", name));
}

RowIndex ConfigTable::indexOver(std::vector<std::size_t> columns) const {
    return {rowCount(), [this, columns = std::move(columns)](std::size_t row) {
                // Parts beyond the given columns stay as `RowKey` makes them, alike in every row,
                // so they do not affect a match.
                RowKey key;
                for (std::size_t part = 0; part < columns.size(); ++part) {
                    const Cell& value = cell(row, columns[part]);
                    const bool isInteger = columns_[columns[part]].type == ColumnType::Integer;
                    key[part] = isInteger ? KeyPart(value.integer) : KeyPart(value.string());
                }
                return key;
            }};
}

const ConfigTable::Cell& ConfigTable::Row::cell(std::size_t column, ColumnType type) const {
    // `at` throws `std::out_of_range`, which is a `std::logic_error` too. The type check after it
    // keeps a caller from reading the wrong side of the union.
    const Column& found = table_->columns_.at(column);
    if (found.type != type) throw std::logic_error(concat(table_->name_, ": ", found.name, " is not ", describe(type)));
    return table_->cell(position_, column);
}

}  // namespace palace
