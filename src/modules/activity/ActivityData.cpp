/*
 * Runs the daily loop of quests and chests: actions are counted up to the quest's count, a
 * finished quest is claimed for EXP and points, and the points of the claimed quests open chests.
 * Each rule only reads the progress it is given and returns a result, so the caller must record
 * the new count, the claimed quest or the opened chest. Points are not stored but summed again
 * from the claimed quests.
 */
#include "modules/activity/ActivityData.h"

#include "common/Assets.h"
#include "common/Claim.h"
#include "common/Select.h"
#include "common/table/Findings.h"

namespace palace {
namespace {

void checkQuest(const DailyQuest& quest, Findings& findings) {
    // Formulas are compared by their factors, not by their values: only one written as a plain
    // zero equals this, and "0*Lev" would count as paying.
    const LevelFormula nothing = LevelFormula::parse("0");
    findings.expect(quest.icon.name.starts_with("task_daily_icon_"), quest.icon, "expected a daily quest's icon");
    findings.expect(quest.count >= 1, quest.count, "a quest asks for at least one action");
    findings.expect(quest.value == 10 || quest.value == 20 || quest.value == 30, quest.value,
                    "a quest gives 10, 20 or 30 points");
    findings.expect(quest.lead == quest.support, quest.support, "lead and support get the same EXP");
    // A quest that pays EXP to neither side passes as well.
    findings.expect(quest.experience == nothing || quest.lead == nothing, quest.experience,
                    "a quest pays the role or the partners, never both");
}

}  // namespace

ActivityData::ActivityData(TableStore& tables) : quests_(tables), chests_(tables), expWays_(tables) {}

std::vector<const DailyQuest*> ActivityData::questsOffered(RoleLevel level) const {
    return selectRows(quests_.sorted(), [level](const DailyQuest& quest) { return quest.role_lev <= level; });
}

std::vector<const ExpWay*> ActivityData::expWaysOffered(RoleLevel level) const {
    return selectRows(expWays_, [level](const ExpWay& way) { return way.level <= level; });
}

Result<const DailyQuest*> ActivityData::offered(DailyQuestId id, RoleLevel level) const {
    const DailyQuest* found = quest(id);
    // Levels above the highest are refused before a formula is evaluated for them, because the
    // check of the formulas stops at that level.
    if (!found || level > highestRoleLevel) return Refusal::Unknown;
    if (level < found->role_lev) return Refusal::LevelTooLow;
    return found;
}

Result<int> ActivityData::countAction(DailyQuestId id, RoleLevel level, const DailyProgress& today) const {
    const auto quest = offered(id, level);
    if (!quest) return *quest.refusal();
    // The count stops at what the quest asks for, so further actions are refused and progress
    // never passes it.
    if (today.actionsOf(id) >= (*quest)->count) return Refusal::AlreadyDone;
    return today.actionsOf(id) + 1;
}

Result<QuestPay> ActivityData::claimQuest(DailyQuestId id, RoleLevel level, const DailyProgress& today) const {
    const auto found = offered(id, level);
    if (!found) return *found.refusal();
    const DailyQuest& quest = **found;
    // The pay follows the level at the time of the claim, not the level at which the actions were
    // done.
    const QuestPay pay{quest.experience.amountAt(level), quest.lead.amountAt(level), quest.support.amountAt(level),
                       quest.value};
    return claimOnce(pay, today.actionsOf(id) >= quest.count, today.claimedQuests.contains(id));
}

int ActivityData::activityPoints(const DailyProgress& today) const {
    int points = 0;
    // A claimed quest that no longer has a row adds nothing.
    for (DailyQuestId id : today.claimedQuests) points += quests_.value(&DailyQuest::value, id).value_or(0);
    return points;
}

Result<ItemCountList> ActivityData::openChest(int points, const DailyProgress& today) const {
    const ActivityChest* found = chest(points);
    if (!found) return Refusal::Unknown;
    // Opening a chest spends no points: with 60 points, the chests at 30 and at 60 can both be
    // opened, each once.
    return claimOnce(itemsOf(asset::gold, found->reward.amount), activityPoints(today) >= points,
                     today.openedChests.contains(points));
}

void ActivityData::check(Findings& findings) const {
    std::int64_t mostPoints = 0;
    for (const DailyQuest& quest : quests_) {
        checkQuest(quest, findings);
        mostPoints += quest.value;
    }
    for (const ActivityChest& chest : chests_) {
        findings.expect(chest.reward.amount > 0, chest.reward, "a chest holds something");
        // The sum takes in quests of every role level, so this catches only a chest that nobody
        // could ever open.
        findings.expect(chest.value <= mostPoints, chest.value, "all quests together give only ", mostPoints,
                        " points");
    }
}

}  // namespace palace
