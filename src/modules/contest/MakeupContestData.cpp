/*
 * Builds the make-up contest on the shared ladder by naming its two tables, and checks that each
 * possible result has a comment.
 */
#include "modules/contest/MakeupContestData.h"

#include "common/table/Findings.h"

namespace palace {

MakeupContestData::MakeupContestData(TableStore& tables)
    : GradeLadder(tables, "makeup_score_base", "makeup_buy_count"), comments_(tables) {}

void MakeupContestData::check(Findings& findings) const {
    // This check hides the ladder's instead of overriding it, so the ladder's rules run only
    // through this call.
    GradeLadder::check(findings);
    for (MakeupResult result : {MakeupResult::Lost, MakeupResult::Won, MakeupResult::NarrowlyLost})
        findings.expect(!comments(result).empty(), comments_, "result ", result, " needs a comment");
}

}  // namespace palace
