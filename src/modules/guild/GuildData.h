// A clique's organisation: the buildings of its map and their levels, its emblems, the daily quests that it releases,
// the governing plots, and the Contribution prices of its store. Bigwigs and bosses have their own header.
#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include "common/Bag.h"
#include "common/Random.h"
#include "common/Rankings.h"
#include "common/forms/ImageName.h"
#include "common/forms/RichTextMarkup.h"
#include "common/forms/WindowLink.h"
#include "common/table/Rows.h"

namespace palace {

PALACE_ID(GuildEmblemId)

/// The buildings on the clique map. The hall sets the clique's size and influence, the quest hall how many quests a day
/// are released, the store what the clique store offers; the drill ground's texts speak of the clique bosses.
enum class GuildBuildingId { Hall = 1, QuestHall = 2, Store = 3, DrillGround = 4 };
constexpr CodeRange codeRange(GuildBuildingId) {
    return {1, 4};
}
inline constexpr GuildBuildingId allGuildBuildings[] = {GuildBuildingId::Hall, GuildBuildingId::QuestHall,
                                                        GuildBuildingId::Store, GuildBuildingId::DrillGround};
inline constexpr int topBuildingLevel = 15;

struct GuildBuilding {
    static constexpr std::string_view table = "guild_building";

    GuildBuildingId building_id;
    int entry_id;  // where it stands on the clique map

    PALACE_COLUMNS(building_id, entry_id)
};

/// A building at one level: what the level gives, and the upgrade to the next.
struct GuildBuildingLevel {
    static constexpr std::string_view table = "guild_building_lev_info";

    GuildBuildingId type;
    int lev;
    int time;             // seconds; 0 at the top level
    std::int64_t money;   // clique assets; 0 at the top level
    RichTextMarkup desc;  // empty for none

    PALACE_COLUMNS(type, lev, time, money, desc)
};

struct GuildEmblem {
    static constexpr std::string_view table = "guild_guild_icon";

    GuildEmblemId icon_id;
    ImageName icon_item;
    bool visible;  // offered in the emblem choice

    static constexpr auto defines = &GuildEmblem::icon_id;
    PALACE_COLUMNS(icon_id, icon_item, visible)
};

/// A daily quest, done in the window that it links to.
struct GuildTask {
    static constexpr std::string_view table = "guild_guild_task";

    int task_id;
    std::string_view name;
    std::string_view desc;
    std::string_view icon;  // the number of its icon
    ItemCountList reward;   // for the member
    int influence;          // for the clique
    std::int64_t asset;     // for the clique
    WindowLink jump;

    PALACE_COLUMNS(task_id, name, desc, icon, reward, influence, asset, jump)
};

enum class GuildPlotKind { Assets = 1, Influence = 2 };
constexpr CodeRange codeRange(GuildPlotKind) {
    return {1, 2};
}

/// Inspection or investigation, which turns an item into clique assets or influence.
struct GuildPlot {
    static constexpr std::string_view table = "guild_guild_plot";

    int id;
    std::string_view name;
    GuildPlotKind type;
    ItemCountList item;    // what the member spends
    ItemCountList reward;  // for the member, on success
    Rate success;
    std::int64_t asset;  // for the clique, on success
    int influence;       // for the clique, on success

    PALACE_COLUMNS(id, name, type, item, reward, success, asset, influence)
};

struct GuildPrice {
    static constexpr std::string_view table = "guild_special_price";

    ItemId item_id;
    std::int64_t contr;

    PALACE_COLUMNS(item_id, contr)
};

/// The clique ranking's pay; the row's position is the place.
struct GuildRankPay {
    static constexpr std::string_view table = "guild_rank_reward";

    ItemCountList reward;

    PALACE_COLUMNS(reward)
};

/// What the clique hall gives at a level, as its text tells.
struct GuildHallLevel {
    int members = 0;
    int lowestInfluence = 0;
    int influenceAdded = 0;

    bool operator==(const GuildHallLevel&) const = default;
};

/// What the clique gains by a member's act, besides what the member gets.
struct GuildGain {
    int influence = 0;
    std::int64_t assets = 0;

    bool operator==(const GuildGain&) const = default;
};

struct BuildingUpgrade {
    std::int64_t assets = 0;  // taken from the clique
    std::chrono::seconds time{};

    bool operator==(const BuildingUpgrade&) const = default;
};

struct GuildQuestPay {
    ItemCountList member;
    GuildGain guild;

    bool operator==(const GuildQuestPay&) const = default;
};

struct PlotOutcome {
    bool succeeded = false;
    Exchange exchange;  // the item is spent either way; the reward comes with success
    GuildGain guild;

    bool operator==(const PlotOutcome&) const = default;
};

class GuildData {
public:
    explicit GuildData(TableStore& tables);

    std::optional<int> mapEntry(GuildBuildingId building) const {
        return buildings_.value(&GuildBuilding::entry_id, building);
    }
    const GuildBuildingLevel* buildingLevel(GuildBuildingId building, int level) const {
        return levels_.find(building, level);
    }

    /// The hall's member cap, lowest influence and influence added at a level; none for a level without a readable
    /// text.
    std::optional<GuildHallLevel> hallLevel(int level) const;

    /// How many quests a day the quest hall releases at a level.
    std::optional<int> questsPerDay(int questHallLevel) const;

    /// The upgrade from `level` to the next, paid from the clique's assets.
    Result<BuildingUpgrade> upgrade(GuildBuildingId building, int level, std::int64_t assets) const;

    std::vector<const GuildEmblem*> offeredEmblems() const;
    const GuildEmblem* emblem(GuildEmblemId id) const { return emblems_.find(id); }

    const GuildTask* task(int id) const { return tasks_.find(id); }
    std::span<const GuildTask> allTasks() const { return tasks_.all(); }

    /// Whether one more quest may be released today, with `released` out already.
    Result<> mayRelease(int taskId, int questHallLevel, std::span<const int> released) const;

    /// The pay of a quest that a member has completed; only a released quest pays, and only once.
    Result<GuildQuestPay> completeQuest(int taskId, bool released, bool paidBefore) const;

    const GuildPlot* plot(int id) const { return plots_.find(id); }
    RowGroup<GuildPlot> plots(GuildPlotKind kind) const { return plotsByKind_.group(kind); }
    Result<PlotOutcome> runPlot(int id, const Bag& bag, RandomSource& random) const;

    /// Nothing for a place beyond the last row.
    std::optional<ItemCountList> rankPay(int place) const { return ranks_.pay(place); }

    std::optional<std::int64_t> price(ItemId good) const { return prices_.value(&GuildPrice::contr, good); }

    /// One of a good of the clique store, for its price in Contribution.
    Result<Exchange> buy(ItemId good, const Bag& bag) const;

    void check(Findings& findings) const;

private:
    void checkBuildings(Findings& findings) const;

    Rows<GuildBuilding, &GuildBuilding::building_id> buildings_;
    Rows<GuildBuildingLevel, &GuildBuildingLevel::type, &GuildBuildingLevel::lev> levels_;
    Rows<GuildEmblem, &GuildEmblem::icon_id> emblems_;
    Rows<GuildTask, &GuildTask::task_id> tasks_;
    Rows<GuildPlot, &GuildPlot::id> plots_;
    RowGroups<GuildPlot, &GuildPlot::type> plotsByKind_;
    RankingTable<GuildRankPay> ranks_;
    Rows<GuildPrice, &GuildPrice::item_id> prices_;
};

}  // namespace palace
