/*
 * Rebuilds a table's stored text from its cells in two passes: a census counts how often each
 * string is used and numbers the repeated ones, then each row is written with literals or
 * `com_tab` indexes. The literals are slices of the module's own text, so the table must outlive
 * the census. Line ends become CRLF in a last step over the finished text.
 */
#include "common/table/TableWriter.h"

#include <unordered_map>

#include "common/table/ModuleReader.h"

namespace palace {
namespace {

using Cell = ConfigTable::Cell;

/// Every distinct string of a table: how it is spelled, and its place in the shared list if it earns one.
class StringCensus {
public:
    explicit StringCensus(const ConfigTable& table) : source_(table.module().text()) {
        // Met without being counted: this fixes the order of the list, but only uses in rows earn
        // a place in it.
        for (const Cell& cell : table.sharedStrings()) meet(cell);
        for (std::size_t row = 0; row < table.rowCount(); ++row)
            for (std::size_t field = 0; field < table.fields().size(); ++field)
                if (table.fields()[field].type == ColumnType::String) ++meet(table.fieldsOf(row)[field]).uses;

        // Places start at 1, and 0 means not shared. If the old list holds a, b and c, used 2, 1
        // and 3 times, a becomes `com_tab[1]`, b is written out in its row, and c moves up to
        // `com_tab[2]`.
        int sharedCount = 0;
        for (Entry& entry : entries_)
            if (entry.uses > 1) entry.sharedPosition = ++sharedCount;
    }

    std::string sharedList() const {
        std::string list;
        for (const Entry& entry : entries_)
            if (entry.sharedPosition > 0) list += concat(entry.sharedPosition > 1 ? "," : "", entry.literal);
        return list;
    }

    std::string written(const Cell& cell) const {
        const Entry& entry = entries_[positions_.at(cell.string())];
        return entry.sharedPosition > 0 ? concat("com_tab[", entry.sharedPosition, ']') : std::string(entry.literal);
    }

private:
    struct Entry {
        std::string_view literal;
        int uses = 0;
        int sharedPosition = 0;
    };

    /// The shared strings are met first, so a string met for the first time is always a literal.
    Entry& meet(const Cell& cell) {
        // The size is read before the push below, so it is the index of the new entry.
        const auto [found, isNew] = positions_.try_emplace(cell.string(), entries_.size());
        if (isNew) entries_.push_back({literalAtStart(source_.substr(cell.offset))});
        return entries_[found->second];
    }

    std::string_view source_;
    std::vector<Entry> entries_;
    std::unordered_map<std::string_view, std::size_t> positions_;
};

// A keyed row with key 7 and one integer field n of 3 gives `[7]={n = 3}`; without a key it is `{n
// = 3}`.
std::string rowText(const ConfigTable& table, std::size_t row, const StringCensus& strings) {
    std::string text = table.isKeyed() ? concat('[', table.cell(row, 0).integer, "]=") : "";
    for (std::size_t field = 0; field < table.fields().size(); ++field) {
        const auto& [name, type] = table.fields()[field];
        const Cell& cell = table.fieldsOf(row)[field];
        const std::string value = type == ColumnType::Integer ? toText(cell.integer) : strings.written(cell);
        text += concat(field == 0 ? "{" : ", ", name, " = ", value);
    }
    return text + '}';
}

// Each "\n" gains a "\r" and each "\r" already there is dropped, so "a\nb" and "a\r\nb" both give
// "a\r\nb".
std::string withStoredLineEnds(std::string_view text) {
    std::string stored;
    for (char c : text) {
        if (c == '\n') stored += '\r';
        if (c != '\r') stored += c;
    }
    return stored;
}

}  // namespace

std::string storedForm(const ConfigTable& table) {
    const StringCensus strings(table);
    std::string text = concat("local com_tab = {", strings.sharedList(), "    }\nlocal ", table.name(), " = {\n");
    for (std::size_t row = 0; row < table.rowCount(); ++row)
        text += concat("        ", row == 0 ? "" : ",", rowText(table, row, strings), '\n');
    text += concat("    }\nreturn ", table.name(), '\n');
    return withStoredLineEnds(text);
}

}  // namespace palace
