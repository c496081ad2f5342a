/*
 * Binds a typed view to rows that the store has decoded, and builds its key index over them. The
 * path and the rows stay with the store's table, so only the index belongs to the view.
 */
#include "common/table/Rows.h"

#include "common/table/TableStore.h"

namespace palace {

UntypedRows::UntypedRows(TableStore& tables, std::string_view table, const ColumnAliases& aliases,
                         const RowSchema& schema, KeyOfRow keyOfRow, KeyUse keyUse) {
    const DecodedTable& decoded = tables.decode(table, schema, aliases);
    path_ = &decoded.path();
    data_ = decoded.row(0);
    size_ = decoded.size();
    // A list without keys has nothing to index or to check for repeats.
    if (!keyOfRow) return;

    index_ = RowIndex(size_, [&decoded, keyOfRow](std::size_t position) { return keyOfRow(decoded.row(position)); });
    // Cells that failed to decode are all 0, and would pass for repeated keys.
    if (keyUse == KeyUse::Shared || !decoded.errors().empty()) return;
    for (std::size_t position : index_.repeated())
        tables.reportDamage(decoded.errorAtRow(position, "an earlier row has the same key"));
}

}  // namespace palace
