/*
 * Works out which achievement a chain shows, how many points are earned and what a claim pays,
 * from the tables and the claims the caller passes in. Nothing here records a claim: the caller
 * has to add the id to its `AchievementClaims`, and `current`, `points` and the tiers then follow
 * from that set. `check` tests the tables for the order and the amounts the rest expects.
 */
#include "modules/task/TaskAchievementData.h"

#include <algorithm>

#include "common/Claim.h"
#include "common/table/Findings.h"

namespace palace {
namespace {

void checkText(const Achievement& achievement, Findings& findings) {
    const RichTextMarkup& desc = achievement.desc;
    if (achievement.type == AchievementKind::Measure) {
        // `%d` stays in the text as the placeholder that `progressText` fills; a count of 15 asks
        // for the ending " reaches %d/15".
        const std::string ending = concat(" reaches %d/", achievement.count);
        findings.expect(desc.source.ends_with(ending), desc, "expected a text that ends in \"", ending, '"');
    } else if (findings.expect(achievement.type == AchievementKind::Deed, achievement.type, "expected 1 or 3")) {
        findings.expect(desc.placeholderCount() == 0, desc, "a deed's text has no placeholder");
    }
}

void checkLevelChain(RowGroup<Achievement> steps, Findings& findings) {
    constexpr ItemId prize{51017};
    int number = 0;
    for (const Achievement& step : steps) {
        ++number;
        // Step 1 wants 15 and step 9 wants 95; step 10 would come to 105, so it and any later step
        // are held at 100.
        findings.expectEqual(step.count, std::min(100, 5 + 10 * number), "from 15 in steps of 10, then 100");
        findings.expectEqual(step.reward, itemsOf(prize, number), "step n gives n pieces");
    }
}

void checkTier(const AchievementTier& tier, int number, Findings& findings) {
    // The first three tiers want 100, 500 and 1000 points.
    findings.expectEqual(tier.point, number == 1 ? 100 : 500 * (number - 1), "100, then 500 for each tier before");
    const ItemCount pack{ItemId{60019 + number}, 1};
    findings.expect(tier.reward.size() == 3 && tier.reward.front() == pack, tier.reward,
                    "expected three items, the first being one of item ", pack.id);
}

}  // namespace

std::string Achievement::progressText(std::int64_t value) const {
    return desc.plainText({toText(std::min(value, count))});
}

// Goes by the chain's row order, so a lower step left unclaimed is shown even when a later one is
// claimed. An empty chain gives null too.
const Achievement* TaskAchievementData::current(AchievementChainId id, const AchievementClaims& claims) const {
    for (const Achievement& step : chain(id))
        if (!claims.achievements.contains(step.id)) return &step;
    return nullptr;
}

int TaskAchievementData::points(const AchievementClaims& claims) const {
    int sum = 0;
    // A claimed id that the table does not have counts as 0 points.
    for (AchievementId id : claims.achievements) sum += achievements_.value(&Achievement::point, id).value_or(0);
    return sum;
}

Result<AchievementPay> TaskAchievementData::claim(AchievementId id, std::int64_t value,
                                                  const AchievementClaims& claims) const {
    const Achievement* found = achievement(id);
    if (!found) return Refusal::Unknown;
    // Only the pay is worked out here; the claims are left as they are.
    return claimOnce(AchievementPay{found->reward, found->point}, found->reachedBy(value),
                     claims.achievements.contains(id));
}

Result<AchievementPay> TaskAchievementData::claimTier(AchievementTierId id, const AchievementClaims& claims) const {
    const AchievementTier* tier = tiers_.find(id);
    if (!tier) return Refusal::Unknown;
    // The points are summed afresh from the claimed achievements, so reaching a target does not
    // count until it is claimed. The pay's own `points` stay 0: a tier never helps to open the
    // next.
    return claimOnce(AchievementPay{.items = tier->reward, .title = tier->title}, points(claims) >= tier->point,
                     claims.tiers.contains(id));
}

void TaskAchievementData::check(Findings& findings) const {
    findings.expectOrdered(achievements_, &Achievement::id, std::less{}, "the achievements stand in id order");
    findings.expectOrdered(achievements_, &Achievement::group_id, std::less_equal{}, "a chain stands together");

    std::int64_t mostPoints = 0;
    for (const Achievement& achievement : achievements_) {
        checkText(achievement, findings);
        findings.expect(achievement.count >= 1, achievement.count, "a target is at least 1");
        // Only a chain's first row starts this check, so each chain is checked once and not once
        // per step. Equal targets are allowed.
        if (const auto steps = chain(achievement.group_id); steps.first() == &achievement)
            findings.expectOrdered(steps, &Achievement::count, std::less_equal{}, "the targets of a chain never fall");
        mostPoints += achievement.point;
    }

    int number = 0;
    for (const AchievementTier& tier : tiers_) {
        checkTier(tier, ++number, findings);
        // Needs the finished sum from the loop above; a tier that wants more than all achievements
        // together could never be opened.
        findings.expect(tier.point <= mostPoints, tier.point, "all achievements give only ", mostPoints, " points");
    }
    checkLevelChain(chain(levelAchievements), findings);
}

}  // namespace palace
