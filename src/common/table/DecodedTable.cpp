/*
 * Decodes a table's cells into typed rows in one block, as a schema lays them out, and traces
 * addresses in that block back to places in the module. Members are first bound to columns, and
 * rows are decoded only if all of them fit. Problems are gathered and not thrown, so one run shows
 * them all. The source is kept by pointer and must outlive this object.
 */
#include "common/table/DecodedTable.h"

#include <algorithm>

namespace palace {
namespace {

// An alias goes first. Otherwise one trailing underscore is dropped, so a member `class_` reads
// the column `class`, a word that C++ reserves.
std::string_view columnOfMember(std::string_view member, const ColumnAliases& aliases) {
    const auto alias = std::ranges::find(aliases, member, &ColumnAlias::member);
    if (alias != aliases.end()) return alias->column;
    return member.ends_with('_') ? member.substr(0, member.size() - 1) : member;
}

}  // namespace

DecodedTable::DecodedTable(const ConfigTable& source, const RowSchema& schema, const ColumnAliases& aliases)
    : schema_(schema), source_(&source), path_(source.module().path()), rows_(nullptr, schema.freeRows) {
    if (source.rowCount() == 0) return;  // and so no columns, which suits any row type
    bindColumns(aliases);
    // A missing column leaves `columns_` shorter than the members, and its positions would no
    // longer match theirs.
    if (!errors_.empty()) return;
    size_ = source.rowCount();
    rows_.reset(schema.makeRows(size_));
    for (std::size_t row = 0; row < size_; ++row) decodeRow(row);
}

// Stands for a table that has only an error to show. It sets no source, so the functions that look
// up places through `source_` must not be called on it.
DecodedTable::DecodedTable(const RowSchema& schema, const ContentError& error)
    : schema_(schema), path_(error.place().path), rows_(nullptr, schema.freeRows), errors_{error} {}

void DecodedTable::bindColumns(const ColumnAliases& aliases) {
    const auto columns = source_->columns();
    const auto fail = [&](std::size_t column, std::string_view problem) {
        errors_.emplace_back(source_->placeOf(0, column), concat(columns[column].name, ": ", problem));
    };

    const auto memberNames = split(schema_.columnNames, ',');
    for (std::size_t member = 0; member < memberNames.size(); ++member) {
        const std::string_view name = columnOfMember(trimmed(memberNames[member]), aliases);
        const auto column = source_->findColumn(name);
        if (!column) {
            errors_.push_back(errorAtRow(0, concat(name, ": the column is missing")));
            continue;
        }
        // Added even if the type turns out wrong, or the last loop would also report the column as
        // unknown.
        columns_.push_back(*column);
        const ColumnType wanted = schema_.members[member].codec->type;
        if (columns[*column].type != wanted)
            fail(*column,
                 wanted == ColumnType::Integer ? "expected a column of integers" : "expected a column of strings");
    }
    // The other direction: a column that no member took. A misspelt name is thus reported twice,
    // as missing and as unknown.
    for (std::size_t column = 0; column < columns.size(); ++column)
        if (std::ranges::find(columns_, column) == columns_.end()) fail(column, "unknown column");
}

void DecodedTable::decodeRow(std::size_t row) {
    const std::size_t earlierErrors = errors_.size();
    for (std::size_t member = 0; member < columns_.size(); ++member) {
        const auto& [offset, size, codec] = schema_.members[member];
        try {
            codec->decode(source_->cell(row, columns_[member]), rowBytes(row) + offset);
        } catch (const ContentError& error) {
            // Caught cell by cell, so one bad cell does not hide the next. The place is added
            // here, from the row and member.
            errors_.push_back(errorAtCell(row, member, error.problem()));
        }
    }
    // A row with a bad cell is not validated, as its values are incomplete. Comparing with the
    // earlier count keeps errors of other rows from stopping this one's validation.
    if (!schema_.validate || errors_.size() > earlierErrors) return;
    try {
        schema_.validate(rowBytes(row));
    } catch (const ContentError& error) {
        errors_.push_back(errorAtRow(row, error.problem()));
    }
}

bool DecodedTable::holds(const void* address) const {
    // `std::less` orders even pointers into unrelated memory, for which a plain `<` promises
    // nothing.
    return std::less_equal<const void*>{}(row(0), address) && std::less<const void*>{}(address, row(size_));
}

ContentError DecodedTable::errorAtRow(std::size_t row, const std::string& problem) const {
    return {source_->placeOf(row), problem};
}

ContentError DecodedTable::errorAtCell(std::size_t row, std::size_t member, const std::string& problem) const {
    return {source_->placeOf(row, columns_[member]), concat(columnName(member), ": ", problem)};
}

// The address must lie in the block, as `holds` tells. With rows of 24 bytes, a distance of 56 is
// row 2, byte 8, and so the member whose bytes include 8. `wholeRow` is needed because a row and
// its first member can share an address. Padding belongs to no member and yields the row's place.
ContentError DecodedTable::errorAt(const void* address, bool wholeRow, const std::string& problem) const {
    const std::size_t distance = static_cast<const std::byte*>(address) - row(0);
    const std::size_t position = distance / schema_.rowSize;
    const std::size_t inRow = distance % schema_.rowSize;
    for (std::size_t member = 0; member < columns_.size() && !wholeRow; ++member) {
        const auto& [offset, size, codec] = schema_.members[member];
        if (offset <= inRow && inRow < offset + size) return errorAtCell(position, member, problem);
    }
    return errorAtRow(position, problem);
}

// A list's elements may lie outside the row block, where no arithmetic leads back to a row, so
// each cell's codec is asked in turn. The cost grows with rows times members.
std::optional<ContentError> DecodedTable::errorInList(const void* address, const std::string& problem) const {
    for (std::size_t position = 0; position < size_; ++position)
        for (std::size_t member = 0; member < columns_.size(); ++member) {
            const auto& [offset, size, codec] = schema_.members[member];
            if (codec->holds(rowBytes(position) + offset, address)) return errorAtCell(position, member, problem);
        }
    return std::nullopt;
}

}  // namespace palace
