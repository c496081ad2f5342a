/*
 * Finds cells whose value is flawed and ids that no row defines. It works in two passes over the
 * decoded tables: the first gathers the defined ids by kind and sorts them, the second inspects
 * the cells of each table and looks every id up. Both passes go through the same cell walk and
 * differ in the members they want. The gathered ids must be complete before the second pass
 * starts, which then only reads them.
 */
#include "common/table/CellCheck.h"

#include <algorithm>

#include "common/table/TableStore.h"

namespace palace {
namespace {

/// Calls `visit(row, member, report)` for every cell of the members for which `wanted(member)` holds.
void inspectCells(const DecodedTable& table, auto wanted, auto visit) {
    const auto& members = table.schema().members;
    CellReport report;  // one for all cells, so that its lists are allocated once
    for (std::size_t member = 0; member < members.size(); ++member) {
        if (!wanted(member)) continue;
        for (std::size_t row = 0; row < table.size(); ++row) {
            // The report is reused, so whatever `visit` wants to keep it must copy before the next
            // cell clears it.
            report.clear();
            members[member].codec->inspect(table.row(row) + members[member].offset, report);
            if (!report.ids.empty() || !report.flaws.empty()) visit(row, member, report);
        }
    }
}

constexpr auto everyMember = [](std::size_t) { return true; };

class DefinedIds {
public:
    // Sorting waits until every table is in, because several tables may define ids of one kind and
    // the binary searches need each list sorted as a whole.
    explicit DefinedIds(const std::vector<const DecodedTable*>& tables) {
        for (const DecodedTable* table : tables) addFrom(*table);
        for (Kind& kind : kinds_) {
            std::ranges::sort(kind.numbers);
            std::ranges::sort(kind.texts);
        }
    }

    // False means "not known to be missing": a damaged table may have lost the very row that
    // defines the id, so nothing is said of its kind.
    bool lacks(const NamedId& id) const {
        const Kind* kind = find(id.kind);
        if (!kind || !kind->whole) return false;
        return id.text.empty() ? !std::ranges::binary_search(kind->numbers, id.number)
                               : !std::ranges::binary_search(kind->texts, id.text);
    }

private:
    // Name and texts are views, so the characters they point to must outlive this object.
    struct Kind {
        std::string_view name;
        bool whole = true;  // whether every table that defines ids of the kind was read without damage
        std::vector<std::int64_t> numbers;
        std::vector<std::string_view> texts;
    };

    /// There are a dozen kinds, and the same name is mostly the same characters too.
    const Kind* find(std::string_view name) const {
        for (const Kind& kind : kinds_)
            if (kind.name.data() == name.data() || kind.name == name) return &kind;
        return nullptr;
    }

    // The reference holds only until the next call, since a new kind may move the others.
    Kind& kindNamed(std::string_view name) {
        for (Kind& kind : kinds_)
            if (kind.name == name) return kind;
        return kinds_.emplace_back(Kind{name});
    }

    void addFrom(const DecodedTable& table) {
        const RowSchema& schema = table.schema();
        if (schema.definedKind.empty()) return;
        Kind& kind = kindNamed(schema.definedKind);
        // One damaged table spoils the kind for good: true & false gives false, and a later
        // undamaged table cannot raise it again.
        kind.whole &= table.errors().empty();
        const auto defining = [&](std::size_t member) { return schema.members[member].offset == schema.definedOffset; };
        inspectCells(table, defining, [&](std::size_t, std::size_t, const CellReport& report) {
            for (const NamedId& id : report.ids) {
                if (id.text.empty())
                    kind.numbers.push_back(id.number);
                else
                    kind.texts.push_back(id.text);
            }
        });
    }

    std::vector<Kind> kinds_;
};

// Both ends of a range count: 10 to 12 lets 10, 11 and 12 pass, but not 13. An id written as text
// is never excused.
bool mayDangle(std::span<const DanglingIds> allowed, std::string_view table, std::string_view column,
               const NamedId& id) {
    return id.text.empty() && std::ranges::any_of(allowed, [&](const DanglingIds& ids) {
               return ids.table == table && ids.column == column && ids.first <= id.number && id.number <= ids.last;
           });
}

}  // namespace

void checkCells(const TableStore& tables, std::span<const DanglingIds> allowed, Findings& findings,
                std::span<const IdRule> rules) {
    const std::vector<const DecodedTable*> decoded = tables.decodedTables();
    const DefinedIds defined(decoded);
    const auto ruleFor = [&](const NamedId& id) {
        const auto rule = std::ranges::find(rules, id.kind, &IdRule::kind);
        return rule == rules.end() ? nullptr : &*rule;
    };
    findings.inParallel(decoded.size(), [&](std::size_t piece, Findings& found) {
        const DecodedTable& table = *decoded[piece];
        inspectCells(table, everyMember, [&](std::size_t row, std::size_t member, const CellReport& report) {
            for (const std::string& flaw : report.flaws) found.add(table.errorAtCell(row, member, flaw));
            for (const NamedId& id : report.ids) {
                std::string flaw;
                // An id gets one flaw at most, and a missing row goes before the rule. An id that
                // may dangle still goes on to its kind's rule.
                if (defined.lacks(id) && !mayDangle(allowed, table.name(), table.columnName(member), id))
                    flaw = concat(id.kind, ' ', id, " has no row");
                else if (const IdRule* rule = rules.empty() ? nullptr : ruleFor(id))
                    flaw = rule->flawOf(id.toString());
                if (!flaw.empty()) found.add(table.errorAtCell(row, member, flaw));
            }
        });
    });
}

}  // namespace palace
