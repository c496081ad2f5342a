// What a check has found wrong with the content. A finding is for the designer to read; it never stops a table from
// loading.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "common/ContentError.h"
#include "common/table/Rows.h"

namespace palace {

class Findings {
public:
    explicit Findings(const TableStore& tables) : tables_(tables) {}

    /// Reports the message unless the condition holds, and returns the condition. `where` gives the finding its place:
    /// a whole `Rows`, one of its rows, a member of such a row, or an element of a list in one. It must be the table's
    /// own, not a copy.
    ///
    ///     findings.expect(row.count > 0, row.count, "a pack holds at least one item");
    template <class Where, class... Parts>
    bool expect(bool condition, const Where& where, const Parts&... message) {
        if (!condition) report(where, message...);
        return condition;
    }

    /// Reports a cell that differs from what a rule says: "need_exp: expected 30, found 20: <rule>".
    template <class T, class... Parts>
    bool expectEqual(const T& cell, const std::type_identity_t<T>& wanted, const Parts&... rule) {
        if (cell == wanted) return true;
        report(cell, "expected ", shown(wanted), ", found ", shown(cell), sizeof...(rule) > 0 ? ": " : "", rule...);
        return false;
    }

    /// Reports the first row at which a column does not count up by one from `first`, in written order.
    template <class Range, class T, class Row>
    void expectCounting(const Range& rows, T Row::*column, int first) {
        for (const auto& row : rows)
            if (!expectEqual(row.*column, static_cast<T>(first++), "the rows count up by one")) return;
    }

    /// Reports each row whose column stands in the wrong order to that of the row before, such as
    /// `expectOrdered(levels, &Level::exp, std::less{}, "must rise with the level")`.
    template <class Range, class T, class Row, class InOrder>
    void expectOrdered(const Range& rows, T Row::*column, InOrder inOrder, std::string_view rule) {
        const T* before = nullptr;
        for (const auto& row : rows) {
            expect(!before || inOrder(*before, row.*column), row.*column, rule);
            before = &(row.*column);
        }
    }

    template <class Where, class... Parts>
    void report(const Where& where, const Parts&... message) {
        if constexpr (std::derived_from<Where, UntypedRows>)
            add({Place{where.path()}, concat(message...)});
        else
            addAt(
                &where, requires { Where::columnNames; }, concat(message...));
    }

    /// The same finding is kept once.
    void add(const ContentError& error) { found_.emplace(error.place(), error.problem()); }
    void add(const Findings& others) { found_.insert(others.found_.begin(), others.found_.end()); }

    /// Runs `check(piece, found)` for each piece below `count` on the machine's cores, each piece with findings of its
    /// own, and then adds them all here. A check must not write where another one reads.
    void inParallel(std::size_t count, const std::function<void(std::size_t piece, Findings& found)>& check);

    /// Each as `path:line:column: what is wrong`, in the order of their places.
    std::vector<std::string> lines() const;

private:
    template <class T>
    static std::string shown(const T& value) {
        if constexpr (requires { toString(value); })
            return concat('"', toString(value), '"');
        else if constexpr (Fraction<T>)
            return toText(value.parts);
        else
            return toText(value);
    }

    void addAt(const void* address, bool wholeRow, const std::string& problem);

    const TableStore& tables_;
    std::set<std::pair<Place, std::string>> found_;
};

}  // namespace palace
