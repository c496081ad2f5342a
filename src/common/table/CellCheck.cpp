#include "common/table/CellCheck.h"

#include <algorithm>

#include "common/table/TableStore.h"

namespace palace {
namespace {

/// Calls `visit(row, member, report)` for every cell.
void inspectCells(const DecodedTable& table, auto visit) {
    const auto& members = table.schema().members;
    for (std::size_t row = 0; row < table.size(); ++row) {
        for (std::size_t member = 0; member < members.size(); ++member) {
            CellReport report;
            members[member].codec->inspect(table.row(row) + members[member].offset, report);
            visit(row, member, report);
        }
    }
}

class DefinedIds {
public:
    void addFrom(const DecodedTable& table) {
        const RowSchema& schema = table.schema();
        if (schema.definedKind.empty()) return;
        knownWhole_.try_emplace(schema.definedKind, true).first->second &= table.errors().empty();
        inspectCells(table, [&](std::size_t, std::size_t member, const CellReport& report) {
            if (schema.members[member].offset == schema.definedOffset)
                ids_.insert(report.ids.begin(), report.ids.end());
        });
    }

    bool lacks(const NamedId& id) const {
        const auto kind = knownWhole_.find(id.kind);
        return kind != knownWhole_.end() && kind->second && !ids_.contains(id);
    }

private:
    std::map<std::string_view, bool> knownWhole_;  // by kind of id
    std::set<NamedId> ids_;
};

bool mayDangle(std::span<const DanglingIds> allowed, std::string_view table, std::string_view column,
               const NamedId& id) {
    const auto number = toInteger(id.value);
    return number && std::ranges::any_of(allowed, [&](const DanglingIds& ids) {
               return ids.table == table && ids.column == column && ids.first <= number && number <= ids.last;
           });
}

}  // namespace

void checkCells(const TableStore& tables, std::span<const DanglingIds> allowed, Findings& findings) {
    DefinedIds defined;
    for (const DecodedTable* table : tables.decodedTables()) defined.addFrom(*table);

    for (const DecodedTable* table : tables.decodedTables()) {
        inspectCells(*table, [&](std::size_t row, std::size_t member, const CellReport& report) {
            for (const std::string& flaw : report.flaws) findings.add(table->errorAtCell(row, member, flaw));
            for (const NamedId& id : report.ids)
                if (defined.lacks(id) && !mayDangle(allowed, table->name(), table->columnName(member), id))
                    findings.add(table->errorAtCell(row, member, concat(id.kind, ' ', id.value, " has no row")));
        });
    }
}

void checkIdsOfKind(const TableStore& tables, std::string_view kind,
                    const std::function<std::string(std::string_view id)>& flawOfId, Findings& findings) {
    for (const DecodedTable* table : tables.decodedTables()) {
        inspectCells(*table, [&](std::size_t row, std::size_t member, const CellReport& report) {
            for (const NamedId& id : report.ids) {
                const std::string flaw = id.kind == kind ? flawOfId(id.value) : "";
                if (!flaw.empty()) findings.add(table->errorAtCell(row, member, flaw));
            }
        });
    }
}

}  // namespace palace
