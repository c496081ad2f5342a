/*
 * Judges a change of head icon by the lists of `icons_`, and checks that each sex has a list with
 * the expected ids.
 */
#include "modules/role_check/RoleHeadIconData.h"

#include "common/table/Findings.h"

namespace palace {
namespace {

constexpr int thousandOf(Sex sex) {
    return sex == Sex::Male ? 1 : 2;
}

}  // namespace

Result<HeadIconId> RoleHeadIconData::change(Sex sex, HeadIconId worn, HeadIconId wanted) const {
    // Comes before the comparison with `worn`, so an icon that is not on offer is never reported
    // as already worn.
    if (!icons_.icon(sex, wanted)) return Refusal::OutOfRange;
    if (wanted == worn) return Refusal::AlreadyDone;
    return wanted;
}

void RoleHeadIconData::check(Findings& findings) const {
    for (Sex sex : bothSexes) {
        findings.expect(!icons_.list(sex).empty(), icons_.list(sex), "each sex needs head icons");
        // Counting starts at 1001 for male and 2001 for female.
        findings.expectCounting(icons_.list(sex), &HeadIcon::id, 1000 * thousandOf(sex) + 1);
    }
}

}  // namespace palace
