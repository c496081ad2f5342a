// What follows from a row's one declaration: how each cell is decoded, and which ids it names.
//
// The templates here are made once for each *member* type and only fill in plain descriptions. The loops that use them
// are ordinary functions, which is what keeps hundreds of row types quick to compile.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "common/forms/Form.h"
#include "common/table/ConfigTable.h"

/// Lists a row's members, which bear the names of its table's columns. A column whose name is a C++ keyword gets a
/// trailing underscore.
#define PALACE_COLUMNS(...)                                       \
    static constexpr std::string_view columnNames = #__VA_ARGS__; \
    PALACE_FIELDS(__VA_ARGS__)

namespace palace {

/// An id as the check sees it: its kind, and its number or, for an id that is a text, its text.
struct NamedId {
    std::string_view kind;
    std::int64_t number = 0;
    std::string_view text;

    std::string toString() const { return text.empty() ? std::to_string(number) : std::string(text); }
    auto operator<=>(const NamedId&) const = default;
};

/// What the check finds inside one decoded cell.
struct CellReport {
    std::vector<NamedId> ids;
    std::vector<std::string> flaws;  // from a `flawOf` beside the form

    void clear() {
        ids.clear();
        flaws.clear();
    }
};

template <class T>
void inspect(const T& value, CellReport& report) {
    if constexpr (requires { flawOf(value); })
        if (std::string flaw = flawOf(value); !flaw.empty()) report.flaws.push_back(std::move(flaw));

    if constexpr (Id<T>) {
        if constexpr (std::is_enum_v<T>) {
            if (value != T{}) report.ids.push_back({idKind(value), static_cast<std::int64_t>(value)});
        } else {
            if (value != T{}) report.ids.push_back({idKind(value), 0, std::string_view(value)});
        }
    } else if constexpr (WithFields<T>) {
        value.visitFields([&](const auto&... fields) { (inspect(fields, report), ...); });
    } else if constexpr (Optional<T>) {
        if (value) inspect(*value, report);
    } else if constexpr (List<T>) {
        for (const auto& element : value) inspect(element, report);
    } else if constexpr (requires { std::variant_size<T>::value; }) {
        std::visit([&](const auto& held) { inspect(held, report); }, value);
    }
}

inline bool isWithin(const void* address, const void* start, std::size_t bytes) {
    const auto* first = static_cast<const std::byte*>(start);
    return std::less_equal<const void*>{}(first, address) && std::less<const void*>{}(address, first + bytes);
}

/// Whether an address lies within the value, or within the storage of a list inside it: the place of a finding about
/// one element of a list cell.
template <class T>
bool holdsAddress(const T& value, const void* address) {
    if (isWithin(address, &value, sizeof(T))) return true;
    if constexpr (WithFields<T>) {
        bool held = false;
        value.visitFields([&](const auto&... fields) { held = (holdsAddress(fields, address) || ...); });
        return held;
    } else if constexpr (Optional<T>) {
        return value && holdsAddress(*value, address);
    } else if constexpr (List<T>) {
        using Element = typename T::value_type;
        if (isWithin(address, value.data(), value.size() * sizeof(Element))) return true;
        // Only an element that owns storage of its own can hold the address elsewhere.
        if constexpr (!std::is_trivially_copyable_v<Element>)
            for (const Element& element : value)
                if (holdsAddress(element, address)) return true;
    } else if constexpr (requires { std::variant_size<T>::value; }) {
        return std::visit([&](const auto& held) { return holdsAddress(held, address); }, value);
    }
    return false;
}

/// An id or a number of which 0 means none.
template <class T>
concept OptionalInteger = Optional<T> && IntegerLike<typename T::value_type>;

template <class T>
T decodeCell(const ConfigTable::Cell& cell) {
    if constexpr (IntegerLike<T>)
        return fromInteger<T>(cell.integer);
    else if constexpr (OptionalInteger<T>)
        return cell.integer == 0 ? T{} : T{fromInteger<typename T::value_type>(cell.integer)};
    else
        return parseForm<T>(cell.string());
}

struct CellCodec {
    ColumnType type;
    void (*decode)(const ConfigTable::Cell& cell, void* member);
    void (*inspect)(const void* member, CellReport& report);
    bool (*holds)(const void* member, const void* address);
};

template <class T>
inline constexpr CellCodec codecOf{
    IntegerLike<T> || OptionalInteger<T> ? ColumnType::Integer : ColumnType::String,
    [](const ConfigTable::Cell& cell, void* member) { *static_cast<T*>(member) = decodeCell<T>(cell); },
    [](const void* member, CellReport& report) { inspect(*static_cast<const T*>(member), report); },
    [](const void* member, const void* address) { return holdsAddress(*static_cast<const T*>(member), address); },
};

/// Binds a member to a column of another name, so that tables of one shape can share a row type.
struct ColumnAlias {
    std::string_view member;
    std::string_view column;
};

using ColumnAliases = std::vector<ColumnAlias>;

struct RowSchema {
    struct Member {
        std::size_t offset;
        std::size_t size;
        const CellCodec* codec;
    };

    std::string_view columnNames;
    std::vector<Member> members;
    std::size_t rowSize = 0;
    std::string_view definedKind;   // the kind of id that the rows define, if any,
    std::size_t definedOffset = 0;  // and the member that holds it
    void* (*makeRows)(std::size_t count) = nullptr;
    void (*freeRows)(void* rows) = nullptr;
    void (*validate)(const void* row) = nullptr;
};

/// Besides its columns a row may declare
/// - `static constexpr auto defines = &Row::id;`: its table is where ids of that member's type have their rows;
/// - `void validate() const`, which calls `reject` for a row that must not load.
template <class Row>
const RowSchema& schemaOf() {
    static const RowSchema made = [] {
        const Row sample{};
        const auto offsetOf = [&](const void* member) -> std::size_t {
            return static_cast<const std::byte*>(member) - reinterpret_cast<const std::byte*>(&sample);
        };
        RowSchema schema{.columnNames = Row::columnNames, .rowSize = sizeof(Row)};
        sample.visitFields([&]<class... T>(const T&... members) {
            schema.members = {RowSchema::Member{offsetOf(&members), sizeof(T), &codecOf<T>}...};
        });
        schema.makeRows = [](std::size_t count) -> void* { return new Row[count](); };
        schema.freeRows = [](void* rows) { delete[] static_cast<Row*>(rows); };
        if constexpr (requires { Row::defines; }) {
            schema.definedKind = idKind(sample.*Row::defines);
            schema.definedOffset = offsetOf(&(sample.*Row::defines));
        }
        if constexpr (requires { sample.validate(); })
            schema.validate = [](const void* row) { static_cast<const Row*>(row)->validate(); };
        return schema;
    }();
    return made;
}

}  // namespace palace
