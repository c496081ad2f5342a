// The tables that pay a ranking: one row per place, the place being the row's position, whether or not a column
// repeats it. One shape serves every such table.
#pragma once

#include <optional>
#include <string_view>

#include "common/Bands.h"
#include "common/forms/ItemCountList.h"
#include "common/table/Findings.h"
#include "common/table/Rows.h"

namespace palace {

/// What one place is paid. Tables call the place `rank` or `ranking`; one with more columns derives from this, and
/// one without a place column declares a row without `rank`.
struct PlacePay {
    int rank;
    ItemCountList reward;

    PALACE_COLUMNS(rank, reward)
};

template <class Row>
concept WithPlaceColumn = requires(const Row& row) { row.rank; };

/// Reports the first row of a ranking, or of one group of it, whose place column is not its position.
template <class Range>
void checkPlaces(const Range& rows, Findings& findings) {
    using Row = std::remove_cvref_t<decltype(*std::begin(rows))>;
    if constexpr (WithPlaceColumn<Row>) {
        int place = 0;
        for (const Row& row : rows)
            if (!findings.expectEqual(row.rank, ++place, "a ranking's rows stand in the order of their places")) return;
    }
}

/// A ranking table.
template <class Row = PlacePay>
class RankingTable {
public:
    explicit RankingTable(TableStore& tables) : rows_(tables) {}
    RankingTable(TableStore& tables, std::string_view table, const ColumnAliases& aliases = {})
        : rows_(tables, table, aliases) {}

    /// Places count from 1; a place beyond the last row has none, and is paid nothing.
    const Row* place(int place) const { return rowAtPlace(rows_, place); }
    std::optional<ItemCountList> pay(int place) const {
        const Row* row = this->place(place);
        return row ? std::optional(row->reward) : std::nullopt;
    }

    int places() const { return static_cast<int>(rows_.size()); }
    const Rows<Row>& rows() const { return rows_; }
    const Row* begin() const { return rows_.begin(); }
    const Row* end() const { return rows_.end(); }

    void check(Findings& findings) const {
        findings.expect(!rows_.empty(), rows_, "a ranking pays at least its first place");
        checkPlaces(rows_, findings);
    }

private:
    Rows<Row> rows_;
};

}  // namespace palace
