/*
 * Resolves an address inside a decoded row to the place of a finding, merges the findings of
 * parallel pieces, and renders them in the set's order.
 */
#include "common/table/Findings.h"

#include "common/Parallel.h"
#include "common/table/TableStore.h"

namespace palace {

std::vector<std::string> Findings::lines() const {
    std::vector<std::string> lines;
    for (const auto& [place, problem] : found_)
        lines.push_back(place.path.empty() ? problem : ContentError(place, problem).what());
    return lines;
}

void Findings::inParallel(std::size_t count, const std::function<void(std::size_t piece, Findings& found)>& check) {
    std::vector<Findings> found(count, Findings(tables_));
    // Each piece writes to its own element of `found`, so no lock is needed. The qualified name is
    // required, because the member of the same name hides the function.
    palace::inParallel(count, [&](std::size_t piece) { check(piece, found[piece]); });
    for (const Findings& some : found) add(some);
}

void Findings::addAt(const void* address, bool wholeRow, const std::string& problem) {
    for (const DecodedTable* table : tables_.decodedTables())
        if (table->holds(address)) return add(table->errorAt(address, wholeRow, problem));
    for (const DecodedTable* table : tables_.decodedTables())
        if (const auto error = table->errorInList(address, problem)) return add(*error);
    throw std::logic_error("a finding must point at a row of a table, or at a member of one: " + problem);
}

}  // namespace palace
