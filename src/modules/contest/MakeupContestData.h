// "Fascinating Faces", in which make-up is scored: a ladder of grades, with a comment on every result.
#pragma once

#include "modules/contest/GradeLadder.h"

namespace palace {

enum class MakeupResult { Lost = 0, Won = 1, NarrowlyLost = 2 };
constexpr CodeRange codeRange(MakeupResult) {
    return {0, 2};
}

struct MakeupBalance {
    static constexpr std::string_view table = "makeup_balance";

    MakeupResult result;
    int id;
    std::string_view content;

    PALACE_COLUMNS(result, id, content)
};

class MakeupContestData : public GradeLadder {
public:
    explicit MakeupContestData(TableStore& tables);

    /// In the table's order.
    RowGroup<MakeupBalance> comments(MakeupResult result) const { return comments_.group(result); }

    void check(Findings& findings) const;

private:
    RowGroups<MakeupBalance, &MakeupBalance::result> comments_;
};

}  // namespace palace
