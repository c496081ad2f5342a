/*
 * Checks daily quests, their chests and timed events against the shipped tables. Counting,
 * claiming and opening return the new count, the pay or a refusal, and the tests write the outcome
 * into a DailyProgress before the next call. at() brings that progress to a given moment, which
 * decides whether the day's entries still count. Timed events depend on the role's level, the
 * weekday and the time of day.
 */
#include "modules/activity/ActivityData.h"
#include "modules/activity/TimedEventData.h"
#include "support/Content.h"

namespace palace {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;

class ActivityDataTest : public testing::Test {
protected:
    ActivityData data{shippedTables()};
    // Blank progress is brought to noon of 15 February 2018, so the moments used below fall
    // before, on or after that day.
    DailyProgress today = DailyProgress{}.at(gameMoment(2018, 2, 15, 12));
};

TEST_F(ActivityDataTest, QuestsAndWaysAreOfferedFromTheirLevel) {
    EXPECT_THAT(data.questsOffered(6), IsEmpty());
    EXPECT_THAT(data.questsOffered(54), SizeIs(41));
    EXPECT_THAT(data.expWaysOffered(31), SizeIs(3));
    // Level 53 is one short for this quest; the next test counts it at 54.
    EXPECT_EQ(data.countAction(DailyQuestId{10041}, 53, today).refusal(), Refusal::LevelTooLow);
    EXPECT_EQ(data.claimQuest(DailyQuestId{10042}, 54, today).refusal(), Refusal::Unknown);
}

TEST_F(ActivityDataTest, AQuestPaysOnceWhenItsCountIsReached) {
    const DailyQuestId twice{10041};
    // countAction() returns the new count and the test stores it. The quest asks for two actions,
    // so a claim after the first is too early and a third count is refused.
    today.actions[twice] = *data.countAction(twice, 54, today);
    EXPECT_EQ(data.claimQuest(twice, 54, today).refusal(), Refusal::TooEarly);

    today.actions[twice] = *data.countAction(twice, 54, today);
    EXPECT_EQ(data.countAction(twice, 54, today).refusal(), Refusal::AlreadyDone);
    EXPECT_EQ(*data.claimQuest(twice, 54, today), (QuestPay{644, 0, 0, 30}));

    // claimQuest() works out the pay, but the quest counts as claimed once it is entered here.
    today.claimedQuests.insert(twice);
    EXPECT_EQ(data.claimQuest(twice, 54, today).refusal(), Refusal::AlreadyDone);

    today.actions[DailyQuestId{10001}] = 1;
    EXPECT_EQ(*data.claimQuest(DailyQuestId{10001}, 13, today), (QuestPay{0, 38, 38, 10}));
}

TEST_F(ActivityDataTest, ClaimedQuestsOpenChestsUntilMidnight) {
    // A quest gives at most 30 points, so these two bring exactly 60: enough for the first chest
    // and too little for the one at 150. No chest stands at 59, hence Unknown.
    today.claimedQuests = {DailyQuestId{10006}, DailyQuestId{10007}};
    EXPECT_EQ(*data.openChest(60, today), items("{10001,5}"));
    EXPECT_EQ(data.openChest(150, today).refusal(), Refusal::TooEarly);
    EXPECT_EQ(data.openChest(59, today).refusal(), Refusal::Unknown);

    today.openedChests.insert(60);
    // The last second of the day keeps the entries, and so does an earlier date. The next day
    // drops the claimed quests along with the opened chest, so the refusal turns from AlreadyDone
    // into TooEarly.
    EXPECT_EQ(data.openChest(60, today.at(gameMoment(2018, 2, 15, 23, 59, 59))).refusal(), Refusal::AlreadyDone);
    EXPECT_EQ(data.openChest(60, today.at(gameMoment(2018, 2, 14))).refusal(), Refusal::AlreadyDone);
    EXPECT_EQ(data.openChest(60, today.at(gameMoment(2018, 2, 16))).refusal(), Refusal::TooEarly);
}

TEST(TimedEvents, RunOnTheirDaysWithinTheirWindow) {
    const TimedEventData data(shippedTables());
    const auto is = [](TimedEventId id) { return Field(&TimedEvent::id, id); };
    const Moment thursday = gameMoment(2018, 2, 15, 20);
    EXPECT_THAT(data.runningFor(60, thursday), ElementsAre(is(TimedEventId::BigwigsWar)));
    // 18 February is a Sunday. The war still runs at 20:14:59 and is over at 20:15, so the end of
    // a window does not belong to it.
    EXPECT_THAT(data.runningFor(60, gameMoment(2018, 2, 18, 20, 14, 59)), ElementsAre(is(TimedEventId::CliqueWar)));
    EXPECT_THAT(data.runningFor(60, gameMoment(2018, 2, 18, 20, 15)), IsEmpty());
    // Thursday at this hour belongs to the other war, so a role of sufficient level is turned away
    // because of the day.
    EXPECT_EQ(data.mayEnter(TimedEventId::CliqueWar, 60, thursday).refusal(), Refusal::Closed);
    EXPECT_EQ(data.mayEnter(TimedEventId::HorseRace, 59, gameMoment(2018, 2, 15, 18)).refusal(), Refusal::LevelTooLow);
    EXPECT_EQ(data.mayEnter(TimedEventId{2}, 60, thursday).refusal(), Refusal::Unknown);
}

TEST(TimedEvents, APromptNeedsItsLevelAndItsRow) {
    const TimedEventData english(shippedTables());
    // This prompt starts at level 29, so 28 gets a null pointer.
    EXPECT_EQ(english.promptFor(EventPromptId::CliqueWar, 28), nullptr);
    EXPECT_EQ(english.promptFor(EventPromptId::CliqueWar, 29)->open_win.view, "GuildWarScene");
    EXPECT_NE(english.promptFor(EventPromptId::HorseRace, 60), nullptr);
    // The rows depend on the language: the Chinese tables have no prompt for the horse race,
    // though the English ones do.
    EXPECT_EQ(TimedEventData(shippedTables(Language::Chinese)).promptFor(EventPromptId::HorseRace, 60), nullptr);
}

TEST(ActivityRules, BrokenRowsAreReported) {
    // A chest at 5000 points could never be opened, because all quests together give less.
    expectFindings<ActivityData>({
        {"activity_base", "value = 10}", "value = 15}", "value: a quest gives 10, 20 or 30 points"},
        {"activity_reward", "[500]={value = 500", "[5000]={value = 5000", "all quests together give only"},
    });
    // The weekdays must rise, so {4,2,6} is refused. Without the 6, neither war would run on that
    // day.
    expectFindings<TimedEventData>({
        {"activity_limit", "{2,4,6}", "{4,2,6}", "day: expected one or more weekdays"},
        {"activity_limit", "{2,4,6}", "{2,4}", "exactly one of the two wars runs on weekday 6"},
    });
}

}  // namespace
}  // namespace palace
