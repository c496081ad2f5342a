#include "modules/task/TaskAchievementData.h"

#include <algorithm>

#include "common/Claim.h"
#include "common/table/Findings.h"

namespace palace {
namespace {

void checkText(const Achievement& achievement, Findings& findings) {
    const RichTextMarkup& desc = achievement.desc;
    if (achievement.type == AchievementKind::Measure) {
        const std::string ending = concat(" reaches %d/", achievement.count);
        findings.expect(desc.source.ends_with(ending), desc, "expected a text that ends in \"", ending, '"');
    } else if (findings.expect(achievement.type == AchievementKind::Deed, achievement.type, "expected 1 or 3")) {
        findings.expect(desc.placeholderCount() == 0, desc, "a deed's text has no placeholder");
    }
}

}  // namespace

std::string Achievement::progressText(std::int64_t value) const {
    return desc.plainText({toText(std::min(value, count))});
}

const Achievement* TaskAchievementData::current(AchievementChainId id, const AchievementClaims& claims) const {
    for (const Achievement& step : chain(id))
        if (!claims.achievements.contains(step.id)) return &step;
    return nullptr;
}

int TaskAchievementData::points(const AchievementClaims& claims) const {
    int sum = 0;
    for (AchievementId id : claims.achievements) sum += achievements_.value(&Achievement::point, id).value_or(0);
    return sum;
}

Result<AchievementPay> TaskAchievementData::claim(AchievementId id, std::int64_t value,
                                                  const AchievementClaims& claims) const {
    const Achievement* found = achievement(id);
    if (!found) return Refusal::Unknown;
    return claimOnce(AchievementPay{found->reward, found->point}, found->reachedBy(value),
                     claims.achievements.contains(id));
}

Result<AchievementPay> TaskAchievementData::claimTier(AchievementTierId id, const AchievementClaims& claims) const {
    const AchievementTier* tier = tiers_.find(id);
    if (!tier) return Refusal::Unknown;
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
        if (const auto steps = chain(achievement.group_id); steps.first() == &achievement)
            findings.expectOrdered(steps, &Achievement::count, std::less_equal{}, "the targets of a chain never fall");
        mostPoints += achievement.point;
    }

    findings.expectOrdered(tiers_, &AchievementTier::point, std::less{}, "each tier needs more points than the last");
    for (const AchievementTier& tier : tiers_)
        findings.expect(tier.point <= mostPoints, tier.point, "all achievements give only ", mostPoints, " points");
}

}  // namespace palace
