// A table as typed rows. This is the header that a feature includes to declare its tables and to look into them.
#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <span>
#include <tuple>

#include "common/table/RowIndex.h"
#include "common/table/RowSchema.h"

namespace palace {

class TableStore;
class Findings;

/// Some rows of a table, as a lookup finds them. It is a view of the `Rows` that gave it.
template <class Row>
class RowGroup {
public:
    using value_type = Row;

    struct iterator {
        using iterator_category = std::forward_iterator_tag;
        using value_type = Row;
        using difference_type = std::ptrdiff_t;

        const Row& operator*() const { return rows[*position]; }
        const Row* operator->() const { return &**this; }
        iterator& operator++() { return *this = {rows, position + 1}; }
        iterator operator++(int) { return {rows, position++}; }
        bool operator==(const iterator&) const = default;

        const Row* rows = nullptr;
        const std::uint32_t* position = nullptr;
    };

    using const_iterator = iterator;

    RowGroup() = default;
    RowGroup(const Row* rows, RowPositions positions) : rows_(rows), positions_(positions) {}

    iterator begin() const { return {rows_, positions_.data()}; }
    iterator end() const { return {rows_, positions_.data() + size()}; }
    std::size_t size() const { return positions_.size(); }
    bool empty() const { return positions_.empty(); }
    const Row& operator[](std::size_t index) const { return rows_[positions_[index]]; }

    /// Null in the empty group.
    const Row* first() const { return empty() ? nullptr : &(*this)[0]; }
    const Row* last() const { return empty() ? nullptr : &(*this)[size() - 1]; }

private:
    const Row* rows_ = nullptr;
    RowPositions positions_;
};

enum class KeyUse { Unique, Shared };

/// All of `Rows` that does not depend on the row's type.
class UntypedRows {
public:
    const std::string& path() const { return *path_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

protected:
    using KeyOfRow = RowKey (*)(const void* row);

    UntypedRows(TableStore& tables, std::string_view table, const ColumnAliases& aliases, const RowSchema& schema,
                KeyOfRow keyOfRow, KeyUse keyUse);

    const void* data() const { return data_; }
    RowPositions matching(std::initializer_list<KeyPart> prefix) const { return index_.matching(prefix); }

private:
    const std::string* path_;
    const void* data_;
    std::size_t size_;
    RowIndex index_;
};

/// Use it as `Rows` or as `RowGroups`. The rows belong to the store and are decoded once, however many of these look at
/// them; each has only its own index.
template <class Row, KeyUse Use, auto... Keys>
class IndexedRows : public UntypedRows {
    template <auto Key>
    using TypeOf = std::remove_cvref_t<std::invoke_result_t<decltype(Key), const Row&>>;
    template <std::size_t Part>
    using KeyType = std::tuple_element_t<Part, std::tuple<TypeOf<Keys>..., std::nullptr_t, std::nullptr_t>>;

public:
    explicit IndexedRows(TableStore& tables) : IndexedRows(tables, Row::table) {}

    /// For a row type that serves several tables.
    IndexedRows(TableStore& tables, std::string_view table, const ColumnAliases& aliases = {})
        : UntypedRows(tables, table, aliases, schemaOf<Row>(), sizeof...(Keys) > 0 ? keyOfRow : nullptr, Use) {}

    /// The rows in written order.
    const Row* begin() const { return static_cast<const Row*>(data()); }
    const Row* end() const { return begin() + size(); }
    const Row& operator[](std::size_t position) const { return begin()[position]; }
    std::span<const Row> all() const { return {begin(), size()}; }

    /// The row with this key, or the first written of several; null if there is none.
    const Row* find(TypeOf<Keys>... key) const { return rowsAt(matching({key...})).first(); }
    bool contains(TypeOf<Keys>... key) const { return find(key...) != nullptr; }

    /// One column of the row with this key: `prices.value(&Price::gold, level)`.
    template <class T, class Owner>
    std::optional<T> value(T Owner::*column, TypeOf<Keys>... key) const {
        const Row* row = find(key...);
        return row ? std::optional<T>(row->*column) : std::nullopt;
    }

    /// The rows whose keys begin so, ordered by the rest of the key and then as written.
    RowGroup<Row> group(KeyType<0> first) const { return rowsAt(matching({first})); }
    RowGroup<Row> group(KeyType<0> first, KeyType<1> second) const { return rowsAt(matching({first, second})); }

    /// All rows in the order of their keys.
    RowGroup<Row> sorted() const { return rowsAt(matching({})); }

private:
    static RowKey keyOfRow([[maybe_unused]] const void* row) {
        return {std::invoke(Keys, *static_cast<const Row*>(row))...};
    }

    RowGroup<Row> rowsAt(RowPositions positions) const { return {begin(), positions}; }
};

/// A table whose rows are told apart by up to three keys, or a plain list if it names none. A key is a member, or a
/// member function without arguments, that gives a number, an id or a text. Two rows with one key are damaged content.
template <class Row, auto... Keys>
using Rows = IndexedRows<Row, KeyUse::Unique, Keys...>;

/// The same with keys that many rows may share.
template <class Row, auto... Keys>
using RowGroups = IndexedRows<Row, KeyUse::Shared, Keys...>;

}  // namespace palace
