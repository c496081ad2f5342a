// The palace's bigwigs, whom the cliques court: befriending and alienating them, wooing them over, the two NPC cliques
// that hold them at first, and the clique bosses, most of whom stand for a bigwig.
#pragma once

#include <optional>
#include <vector>

#include "common/Bag.h"
#include "common/Random.h"
#include "common/forms/AttrBonus.h"
#include "common/forms/ImageName.h"
#include "common/forms/MonsterLineup.h"
#include "common/forms/NumberText.h"
#include "common/forms/RichTextMarkup.h"
#include "common/forms/WeightedItemList.h"
#include "common/table/Rows.h"
#include "modules/guild/GuildData.h"

namespace palace {

PALACE_ID(BigwigId)

struct GuildBigwig {
    static constexpr std::string_view table = "guild_bigwigs_base";

    BigwigId bigwigs_id;
    std::string_view bigwigs_name;
    ShapeId shape_id;
    int friendly;    // the favour that a clique needs to woo the bigwig
    int influence;   // the clique influence that it needs for that
    AttrBonus buff;  // for the clique that holds the bigwig
    NumberText<ItemId> treasure;

    static constexpr auto defines = &GuildBigwig::bigwigs_id;
    PALACE_COLUMNS(bigwigs_id, bigwigs_name, shape_id, friendly, influence, buff, treasure)
};

/// How a bigwig's buff is shown.
struct GuildBigwigIcon {
    static constexpr std::string_view table = "guild_bigwigs_icon";

    BigwigId bigwigs_id;
    ImageName icon_item;  // a skill's icon
    std::string_view buff_desc;

    PALACE_COLUMNS(bigwigs_id, icon_item, buff_desc)
};

/// A befriending act (1 to 3) or an alienating one (4 to 6).
struct FavourAct {
    static constexpr std::string_view table = "guild_friendly";

    static constexpr int firstAlienating = 4;

    int type;
    std::string_view name;
    Rate rate;
    VipLevel vip_lev;
    ItemCountList loss;
    ItemCountList asset;  // the currency spent besides
    int contr;            // Contribution for the member
    int gain_intimacy;    // favour of the member's clique with the bigwig
    int loss_intimacy;    // favour between the bigwig and the clique that holds it
    std::string_view des;
    RichTextMarkup success_desc;  // %s: the bigwig's name

    bool alienates() const { return type >= firstAlienating; }
    ItemCountList cost() const;

    PALACE_COLUMNS(type, name, rate, vip_lev, loss, asset, contr, gain_intimacy, loss_intimacy, des, success_desc)
};

/// A way of wooing a bigwig over to the member's clique.
struct WooingWay {
    static constexpr std::string_view table = "guild_hook";

    int type;
    std::string_view name;
    std::int64_t guild_asset;  // paid by the clique
    ItemCountList loss;        // paid by the member
    int contr;
    int gain_intimacy;
    int loss_intimacy;  // of the bigwig's former clique
    RichTextMarkup desc;

    PALACE_COLUMNS(type, name, guild_asset, loss, contr, gain_intimacy, loss_intimacy, desc)
};

/// How many times a day a clique of a level may woo.
struct WooingNumber {
    static constexpr std::string_view table = "guild_hook_num";

    int lev;
    int num;

    PALACE_COLUMNS(lev, num)
};

struct BigwigEntry {
    BigwigId id{};

    bool operator==(const BigwigEntry&) const = default;
    PALACE_FIELDS(id)
};

/// "{30001},{30003}".
using BigwigList = std::vector<BigwigEntry>;

struct NpcGuild {
    static constexpr std::string_view table = "guild_guild_npc";

    int guild_id;
    std::string_view guild_name;
    std::string_view master_name;
    int camp;
    int guild_lvl;
    GuildEmblemId icon;
    int init_inf;
    int daily_inf;
    std::int64_t int_asset;
    std::int64_t daily_asset;
    BigwigList friend_list;
    BigwigList rule_bigwigs;  // held at the start

    std::vector<BigwigId> friends() const;
    std::vector<BigwigId> heldBigwigs() const;

    PALACE_COLUMNS(guild_id, guild_name, master_name, camp, guild_lvl, icon, init_inf, daily_inf, int_asset,
                   daily_asset, friend_list, rule_bigwigs)
};

struct GuildBoss {
    static constexpr std::string_view table = "guild_boss_info";

    int boss_id;
    std::string_view name;
    MonsterLineup team;
    WeightedItemList<EntryLayout::CountWeight> drop;
    ItemCountList reward;
    int contr;
    BigwigId bigwigs_id;  // 0 for a boss who stands for no bigwig
    BigwigId show_id;     // whose figure is shown; 30017 and 30018 are no bigwigs

    PALACE_COLUMNS(boss_id, name, team, drop, reward, contr, bigwigs_id, show_id)
};

/// What a successful act or wooing does to the favour between a bigwig and the cliques.
struct FavourChange {
    int gained = 0;  // by the member's clique
    int lost = 0;    // by the clique that holds the bigwig

    bool operator==(const FavourChange&) const = default;
};

struct FavourOutcome {
    bool succeeded = false;
    Exchange exchange;  // the member pays either way, and gains Contribution on success
    FavourChange favour;
    TextRuns message;  // shown on success

    bool operator==(const FavourOutcome&) const = default;
};

/// Where the clique stands with a bigwig that it would woo.
struct WooingState {
    int guildLevel = 1;
    int wooedToday = 0;
    int favour = 0;  // the clique's with the bigwig
    int influence = 0;
    std::int64_t assets = 0;
    bool holdsBigwig = false;
};

struct WooingOutcome {
    Exchange exchange;        // the member's
    std::int64_t assets = 0;  // taken from the clique
    FavourChange favour;      // `lost` by the former clique
    TextRuns message;

    bool operator==(const WooingOutcome&) const = default;
};

class BigwigData {
public:
    explicit BigwigData(TableStore& tables);

    const GuildBigwig* bigwig(BigwigId id) const { return bigwigs_.find(id); }
    const GuildBigwigIcon* icon(BigwigId id) const { return icons_.find(id); }
    std::span<const GuildBigwig> allBigwigs() const { return bigwigs_.all(); }

    const FavourAct* act(int type) const { return acts_.find(type); }
    const WooingWay* wooingWay(int type) const { return ways_.find(type); }
    std::optional<int> wooingNumber(int guildLevel) const { return numbers_.value(&WooingNumber::num, guildLevel); }

    /// A favour act on a bigwig, whose chance is drawn. Alienating applies only to another clique's bigwig.
    Result<FavourOutcome> favour(int type, BigwigId target, bool holdsTarget, VipLevel vip, const Bag& bag,
                                 RandomSource& random) const;

    /// Wooing a bigwig away from the clique that holds it. It always succeeds once it is allowed.
    Result<WooingOutcome> woo(int type, BigwigId target, const WooingState& state, const Bag& bag) const;

    std::span<const NpcGuild> npcGuilds() const { return npcGuilds_.all(); }

    const GuildBoss* boss(int id) const { return bosses_.find(id); }
    std::span<const GuildBoss> allBosses() const { return bosses_.all(); }
    const GuildBoss* bossOf(BigwigId bigwig) const;

    /// What a challenge pays, besides the drop.
    std::optional<ItemCountList> challengePay(int bossId) const;
    Result<ItemCount> drawDrop(int bossId, RandomSource& random) const;

    void check(Findings& findings) const;

private:
    void checkBigwigs(Findings& findings) const;
    void checkActs(Findings& findings) const;
    void checkBosses(Findings& findings) const;

    Rows<GuildBigwig, &GuildBigwig::bigwigs_id> bigwigs_;
    Rows<GuildBigwigIcon, &GuildBigwigIcon::bigwigs_id> icons_;
    Rows<FavourAct, &FavourAct::type> acts_;
    Rows<WooingWay, &WooingWay::type> ways_;
    Rows<WooingNumber, &WooingNumber::lev> numbers_;
    Rows<NpcGuild, &NpcGuild::guild_id> npcGuilds_;
    Rows<GuildBoss, &GuildBoss::boss_id> bosses_;
};

}  // namespace palace
