// The Bigwigs War: which bigwig is fought on which day, the buffs bought with Gold, and what a win and the war's
// ranking pay. When it runs stands among the week's timed events.
#pragma once

#include <optional>

#include "common/Bag.h"
#include "common/GameTime.h"
#include "common/Rankings.h"
#include "common/table/Rows.h"
#include "modules/activity/TimedEventData.h"
#include "modules/guild/BigwigData.h"

namespace palace {

/// The weeks take turns: the first kind brings the lesser bigwigs, the second the three highest.
enum class WeekKind { First = 1, Second = 2 };
constexpr CodeRange codeRange(WeekKind) {
    return {1, 2};
}

/// The kind of the game's week, which runs from Sunday, that holds the moment. The week of 4 January 1970 is of the
/// first kind.
WeekKind weekKindOf(Moment moment);

struct NobilityWarBoss {
    static constexpr std::string_view table = "nobility_war_base";

    BigwigId boss_id;
    Weekday time;
    WeekKind week_type;

    PALACE_COLUMNS(boss_id, time, week_type)
};

struct NobilityWarBuff {
    static constexpr std::string_view table = "nobility_war_buff";

    int id;
    int gold;
    int effect;  // its strength, for the battle to apply

    PALACE_COLUMNS(id, gold, effect)
};

/// The ranking's pay in one kind of week. The places of each kind count from 1 in the order written.
struct NobilityWarRankPay : PlacePay {
    static constexpr std::string_view table = "nobility_war_rank_reward";

    WeekKind type;

    PALACE_COLUMNS(rank, type, reward)
};

struct NobilityWarWinPay {
    static constexpr std::string_view table = "nobility_war_win_reward";

    WeekKind type;
    ItemCountList reward;

    PALACE_COLUMNS(type, reward)
};

struct BoughtBuff {
    Exchange exchange;
    int effect = 0;

    bool operator==(const BoughtBuff&) const = default;
};

class NobilityWarData {
public:
    explicit NobilityWarData(TableStore& tables);

    const NobilityWarBoss* boss(WeekKind kind, Weekday day) const { return bosses_.find(kind, day); }

    /// The bigwig fought on the moment's day; none on a day without the war.
    const NobilityWarBoss* bossOn(Moment moment) const { return boss(weekKindOf(moment), weekdayOf(moment)); }

    std::span<const NobilityWarBuff> buffs() const { return buffs_.all(); }

    /// A buff for Gold while the war runs, once a war.
    Result<BoughtBuff> buyBuff(int id, bool bought, Moment now, const Bag& bag) const;

    /// The last place of a kind pays every place below it.
    std::optional<ItemCountList> rankPay(WeekKind kind, int place) const;

    std::optional<ItemCountList> winPay(WeekKind kind) const { return wins_.value(&NobilityWarWinPay::reward, kind); }

    void check(Findings& findings) const;

private:
    TimedEventData events_;
    BigwigData bigwigs_;
    Rows<NobilityWarBoss, &NobilityWarBoss::week_type, &NobilityWarBoss::time> bosses_;
    Rows<NobilityWarBuff, &NobilityWarBuff::id> buffs_;
    RowGroups<NobilityWarRankPay, &NobilityWarRankPay::type> ranks_;
    Rows<NobilityWarWinPay, &NobilityWarWinPay::type> wins_;
};

}  // namespace palace
