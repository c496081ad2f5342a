// The courtyard's pond, its exchange counter and its seats for visitors. The kitchen and the garden have their own
// headers.
#pragma once

#include "common/Bag.h"
#include "common/Random.h"
#include "common/forms/WeightedItemList.h"
#include "common/table/Rows.h"
#include "modules/hero/HeroData.h"
#include "modules/item/ItemData.h"

namespace palace {

/// How well the player has fished, as the game judges it. A fine cast brings rarer fish.
enum class FishingResult { Ordinary = 1, Fine = 2 };

struct FishingExp {
    static constexpr std::string_view table = "home_fishing_exp";

    RoleLevel lev;
    int exp;

    PALACE_COLUMNS(lev, exp)
};

struct CatchList {
    static constexpr std::string_view table = "home_fishing_list";

    FishingResult result_id;
    WeightedItemList<EntryLayout::Weight> reward;

    PALACE_COLUMNS(result_id, reward)
};

struct DriftBottle {
    static constexpr std::string_view table = "home_drift_bottle";

    ItemId reward_id;

    PALACE_COLUMNS(reward_id)
};

struct CourtyardOffer {
    static constexpr std::string_view table = "home_exchange";

    enum class PaidIn { Crops = 1, Fish = 2 };

    int id;
    PaidIn type;
    ItemCountList lose_item;
    ItemCountList gain_item;

    PALACE_COLUMNS(id, type, lose_item, gain_item)
};

struct VisitSeat {
    static constexpr std::string_view table = "home_visit_pos";

    int pos;
    OfficialGrade grade;  // the host's; 0 for a seat that is open from the start

    PALACE_COLUMNS(pos, grade)
};

struct FishingCatch {
    ItemCount fish;
    int exp = 0;

    bool operator==(const FishingCatch&) const = default;
};

class CourtyardData {
public:
    explicit CourtyardData(TableStore& tables);

    const CatchList* catchList(FishingResult result) const { return catchLists_.find(result); }

    /// The EXP of one catch. The role levels above the table's last row get that row's.
    std::optional<int> fishingExp(RoleLevel level) const;
    Result<FishingCatch> catchFish(FishingResult result, RoleLevel level, RandomSource& random) const;
    Result<ItemCountList> openDriftBottle(RandomSource& random) const;

    std::span<const CourtyardOffer> offers() const { return offers_.all(); }
    Result<Exchange> takeOffer(int id, const Bag& bag) const;

    std::vector<const VisitSeat*> openSeats(OfficialGrade host) const;

    void check(Findings& findings) const;

private:
    void checkFishingExp(Findings& findings) const;

    ItemData items_;
    Rows<HeroLevel, &HeroLevel::lev> roleLevels_;
    Rows<FishingExp, &FishingExp::lev> fishingExp_;
    Rows<CatchList, &CatchList::result_id> catchLists_;
    Rows<DriftBottle> bottles_;
    Rows<CourtyardOffer, &CourtyardOffer::id> offers_;
    Rows<VisitSeat, &VisitSeat::pos> seats_;
};

}  // namespace palace
