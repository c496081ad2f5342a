// The festival activities: the Gold exchange, the collection and the year monster.
#pragma once

#include "common/Bag.h"
#include "common/Random.h"
#include "common/forms/EffectId.h"
#include "common/forms/WeightedItemList.h"
#include "common/table/Rows.h"

namespace palace {

PALACE_ID(CollectionId)

struct FestivalAllowance {
    static constexpr std::string_view table = "festival_act_change_gold";

    VipLevel vip_lev;
    int num;  // exchanges during one festival

    PALACE_COLUMNS(vip_lev, num)
};

struct CollectionPiece {
    static constexpr std::string_view table = "festival_act_collect";

    CollectionId base_id_group;
    int base_id;  // the piece's place in its set
    ItemId item_id;

    static constexpr auto defines = &CollectionPiece::base_id_group;
    PALACE_COLUMNS(base_id_group, base_id, item_id)
};

/// A set that has a reward. What it holds comes with the activity.
struct CollectionReward {
    static constexpr std::string_view table = "festival_act_collect_reward";

    CollectionId base_id_group;

    PALACE_COLUMNS(base_id_group)
};

struct YearMonster {
    static constexpr std::string_view table = "festival_act_monster";

    int monsterId;  // its place, and no `MonsterId`
    EffectId npcEffects;
    int frontContent;  // texts of the game on top
    int backContent;
    std::string_view desc;  // where the player gets the item
    int effects;
    ItemId item_id;  // used on the monster
    WeightedItemList<EntryLayout::FlagCountWeight> reward;

    PALACE_COLUMNS(monsterId, npcEffects, frontContent, backContent, desc, effects, item_id, reward)
};

class FestivalActivityData {
public:
    explicit FestivalActivityData(TableStore& tables);

    std::optional<int> allowance(VipLevel vip) const { return allowances_.value(&FestivalAllowance::num, vip); }

    /// What is left of the allowance after `wanted` further exchanges.
    Result<int> exchange(VipLevel vip, int made, int wanted) const;

    const CollectionPiece* piece(CollectionId set, int place) const { return pieces_.find(set, place); }

    /// The pieces that the player hands in for the set's reward.
    Result<Exchange> completeCollection(CollectionId set, const Bag& bag, bool claimed) const;

    const YearMonster* monster(int place) const { return monsters_.find(place); }

    /// Uses one of the monster's item on it, for one prize.
    Result<Exchange> useItemOn(int place, const Bag& bag, RandomSource& random) const;

    void check(Findings& findings) const;

private:
    Rows<FestivalAllowance, &FestivalAllowance::vip_lev> allowances_;
    Rows<CollectionPiece, &CollectionPiece::base_id_group, &CollectionPiece::base_id> pieces_;
    Rows<CollectionReward, &CollectionReward::base_id_group> rewardedSets_;
    Rows<YearMonster, &YearMonster::monsterId> monsters_;
};

}  // namespace palace
