// The player's day outside the story: the daily quests, the chests that their points open, and the ways to earn EXP.
#pragma once

#include <map>
#include <set>
#include <vector>

#include "common/GameTime.h"
#include "common/Result.h"
#include "common/forms/ImageName.h"
#include "common/forms/ItemCountList.h"
#include "common/forms/WindowLink.h"
#include "common/table/Rows.h"
#include "modules/activity/LevelFormula.h"

namespace palace {

PALACE_ID(DailyQuestId)

struct DailyQuest {
    static constexpr std::string_view table = "activity_base";

    DailyQuestId uid;
    std::string_view desc;
    ImageName icon;
    RoleLevel role_lev;
    LevelFormula experience;  // for the role
    LevelFormula lead;        // for each partner in the line-up
    LevelFormula support;     // for each partner in a backup slot
    int count;                // how often the action must be done
    WindowLink open_win;
    int value;  // activity points

    PALACE_COLUMNS(uid, desc, icon, role_lev, experience, lead, support, count, open_win, value)
};

struct ActivityChest {
    static constexpr std::string_view table = "activity_reward";

    /// A bare number in a string.
    struct Gold {
        int amount = 0;

        static Gold parse(std::string_view text) { return {parseInteger(text)}; }
    };

    int value;  // the activity points that open it
    Gold reward;

    PALACE_COLUMNS(value, reward)
};

struct ExpWay {
    static constexpr std::string_view table = "activity_exp_get";

    int id;
    std::string_view name;
    ImageName icon;
    RoleLevel level;
    WindowLink open_win;
    std::string_view desc;
    bool recommand;

    PALACE_COLUMNS(id, name, icon, level, open_win, desc, recommand)
};

/// What a player has done on one day.
struct DailyProgress {
    std::chrono::sys_days day{};
    std::map<DailyQuestId, int> actions;
    std::set<DailyQuestId> claimedQuests;
    std::set<int> openedChests;  // by their points

    /// This progress while its day lasts, and a fresh one after it. A clock that is set back resets nothing.
    DailyProgress at(Moment now) const { return gameDay(now) > day ? DailyProgress{gameDay(now)} : *this; }

    int actionsOf(DailyQuestId quest) const { return actions.contains(quest) ? actions.at(quest) : 0; }
};

struct QuestPay {
    std::int64_t roleExp = 0;
    std::int64_t leadExp = 0;
    std::int64_t supportExp = 0;
    int points = 0;

    bool operator==(const QuestPay&) const = default;
};

/// The rules take today's progress, as `DailyProgress::at` gives it.
class ActivityData {
public:
    explicit ActivityData(TableStore& tables);

    const DailyQuest* quest(DailyQuestId id) const { return quests_.find(id); }
    const ActivityChest* chest(int points) const { return chests_.find(points); }
    RowGroup<ActivityChest> chests() const { return chests_.sorted(); }

    std::vector<const DailyQuest*> questsOffered(RoleLevel level) const;
    std::vector<const ExpWay*> expWaysOffered(RoleLevel level) const;

    /// The quest's count of actions after one more.
    Result<int> countAction(DailyQuestId id, RoleLevel level, const DailyProgress& today) const;
    Result<QuestPay> claimQuest(DailyQuestId id, RoleLevel level, const DailyProgress& today) const;

    /// The sum over the quests claimed.
    int activityPoints(const DailyProgress& today) const;
    Result<ItemCountList> openChest(int points, const DailyProgress& today) const;

    void check(Findings& findings) const;

private:
    Result<const DailyQuest*> offered(DailyQuestId id, RoleLevel level) const;

    Rows<DailyQuest, &DailyQuest::uid> quests_;
    Rows<ActivityChest, &ActivityChest::value> chests_;
    Rows<ExpWay, &ExpWay::id> expWays_;
};

}  // namespace palace
