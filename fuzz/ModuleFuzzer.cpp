// Any bytes, read as a table and as a module of free shape, give a value or a `ContentError`. A table that loads keeps
// every value through its stored form.

#include <cstdlib>

#include "common/table/Module.h"
#include "common/table/TableWriter.h"

namespace {

using namespace palace;

bool sameValues(const ConfigTable& a, const ConfigTable& b) {
    if (a.rowCount() != b.rowCount() || !std::ranges::equal(a.fields(), b.fields())) return false;
    for (std::size_t row = 0; row < a.rowCount(); ++row) {
        for (std::size_t field = 0; field < a.fields().size(); ++field) {
            const ConfigTable::Cell &x = a.fieldsOf(row)[field], &y = b.fieldsOf(row)[field];
            if (a.fields()[field].type == ColumnType::Integer ? x.integer != y.integer : x.string() != y.string())
                return false;
        }
    }
    return true;
}

void readTable(const std::string& text) {
    std::optional<ConfigTable> table;
    try {
        table.emplace("t", text);
    } catch (const ContentError&) {
        return;
    }
    const ConfigTable stored("t", storedForm(*table));
    if (!sameValues(*table, stored) || storedForm(stored) != stored.module().text()) std::abort();
}

void readModule(const std::string& text) try { const Module module("t", text); } catch (const ContentError&) {
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    const std::string text(data, size);
    readTable(text);
    readModule(text);
    return 0;
}
