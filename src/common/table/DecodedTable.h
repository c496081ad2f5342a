// A table's rows as the structs of one schema, and the way back from any of their members to its place in the module.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "common/table/RowSchema.h"

namespace palace {

class DecodedTable {
public:
    /// Decodes every cell that it can, and lists the others in `errors`.
    DecodedTable(const ConfigTable& source, const RowSchema& schema, const ColumnAliases& aliases);

    /// Stands for a module that could not be read: it has no rows.
    DecodedTable(const RowSchema& schema, const ContentError& error);

    const std::vector<ContentError>& errors() const { return errors_; }
    const RowSchema& schema() const { return schema_; }
    const std::string& path() const { return path_; }
    std::string_view name() const { return std::string_view(path_).substr(path_.rfind('/') + 1); }

    std::size_t size() const { return size_; }
    const std::byte* row(std::size_t position) const { return rowBytes(position); }

    bool holds(const void* address) const;
    std::string_view columnName(std::size_t member) const { return source_->columns()[columns_[member]].name; }

    ContentError errorAtRow(std::size_t row, const std::string& problem) const;
    ContentError errorAtCell(std::size_t row, std::size_t member, const std::string& problem) const;

    /// An error at the cell whose member `holds` the address, or at the row for `wholeRow`.
    ContentError errorAt(const void* address, bool wholeRow, const std::string& problem) const;

    /// An error at the cell whose list holds the address in one of its elements; none if no cell does.
    std::optional<ContentError> errorInList(const void* address, const std::string& problem) const;

private:
    void bindColumns(const ColumnAliases& aliases);
    void decodeRow(std::size_t row);
    std::byte* rowBytes(std::size_t row) const { return static_cast<std::byte*>(rows_.get()) + row * schema_.rowSize; }

    const RowSchema& schema_;
    const ConfigTable* source_ = nullptr;
    std::string path_;
    std::vector<std::size_t> columns_;  // of each member
    std::unique_ptr<void, void (*)(void*)> rows_;
    std::size_t size_ = 0;
    std::vector<ContentError> errors_;
};

}  // namespace palace
