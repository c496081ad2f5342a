// The Clique War: the buffs of a losing clique and of a large one, the blessing, and what the war's rankings and its
// points pay. When it runs stands among the week's timed events.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "common/Rankings.h"
#include "common/forms/ItemCountList.h"
#include "common/forms/PointRange.h"
#include "common/table/Rows.h"
#include "modules/activity/TimedEventData.h"

namespace palace {

/// Its effect is a text only, like those of the other two buffs.
struct GuildWarBlessing {
    static constexpr std::string_view table = "guild_war_blessing_buff";

    std::string_view loser_buf;

    PALACE_COLUMNS(loser_buf)
};

struct GuildWarLoserBuff {
    static constexpr std::string_view table = "guild_war_loser_buff";

    int buff_id;
    int lose_times;
    std::string_view loser_buf;

    PALACE_COLUMNS(buff_id, lose_times, loser_buf)
};

struct GuildWarMemberBuff {
    static constexpr std::string_view table = "guild_war_member_buff";

    int buff_id;
    int members_num;
    std::string_view members_buf;

    PALACE_COLUMNS(buff_id, members_num, members_buf)
};

struct GuildWarPointsPay {
    static constexpr std::string_view table = "guild_war_points_reward";

    PointRange points;
    ItemCountList reward;

    PALACE_COLUMNS(points, reward)
};

/// The pay of a clique's place, `ranking` in the table.
struct GuildWarGuildRankPay : PlacePay {
    static constexpr std::string_view table = "guild_war_guild_rank_reward";

    int influence;

    PALACE_COLUMNS(rank, reward, influence)
};

class GuildWarData {
public:
    explicit GuildWarData(TableStore& tables);

    std::optional<std::string_view> blessing() const;

    /// The buff of the highest number of losses that the clique has reached; none below the first row's.
    const GuildWarLoserBuff* loserBuff(int losses) const;

    /// Every buff whose number of members the clique reaches, in the order of those numbers. They add up.
    std::vector<const GuildWarMemberBuff*> memberBuffs(int members) const;

    /// The pay of the range that holds the total; a total above the last range is paid as its highest.
    std::optional<ItemCountList> pointsPay(int points) const;

    /// Null for a place beyond the last row.
    const GuildWarGuildRankPay* guildPlace(int place) const { return guildRanks_.place(place); }
    std::optional<ItemCountList> memberPay(int place) const { return memberRanks_.pay(place); }

    void check(Findings& findings) const;

private:
    TimedEventData events_;
    Rows<GuildWarBlessing> blessings_;
    Rows<GuildWarLoserBuff, &GuildWarLoserBuff::buff_id> loserBuffs_;
    Rows<GuildWarMemberBuff, &GuildWarMemberBuff::buff_id> memberBuffs_;
    Rows<GuildWarPointsPay> points_;
    RankingTable<GuildWarGuildRankPay> guildRanks_;
    RankingTable<> memberRanks_;
};

}  // namespace palace
