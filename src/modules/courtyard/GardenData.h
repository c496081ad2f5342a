// The courtyard's garden: opening its fields, growing crops in them, and stealing from a neighbour's.
#pragma once

#include "common/Bag.h"
#include "common/GameTime.h"
#include "common/table/Rows.h"
#include "modules/item/ItemData.h"

namespace palace {

struct GardenField {
    static constexpr std::string_view table = "home_feild";

    int pos;
    bool is_high;
    bool auto_open;      // it opens by itself at `vip_lev`
    ItemCountList item;  // otherwise, its price
    VipLevel vip_lev;

    PALACE_COLUMNS(pos, is_high, auto_open, item, vip_lev)
};

struct GardenSeed {
    static constexpr std::string_view table = "home_steal_vegetable";

    ItemId seed_id;
    int time;  // seconds
    ItemId crop_id;
    int high;  // the harvest of a high-grade field
    int low;

    PALACE_COLUMNS(seed_id, time, crop_id, high, low)
};

struct Fertilizer {
    static constexpr std::string_view table = "home_fertilizer";

    int time;  // the seconds that it saves

    PALACE_COLUMNS(time)
};

struct StealAllowance {
    static constexpr std::string_view table = "home_steal_times";

    VipLevel lev;
    int num;  // a day

    PALACE_COLUMNS(lev, num)
};

/// What the game knows of one field of a player's.
struct FieldState {
    int pos;
    bool bought = false;
};

/// A crop that grows in a field.
struct Planting {
    ItemCount crop;
    Moment ripeAt;

    bool operator==(const Planting&) const = default;
};

struct Sowing {
    ItemCountList paid;
    Planting planting;
};

class GardenData {
public:
    explicit GardenData(TableStore& tables);

    const GardenField* field(int pos) const { return fields_.find(pos); }
    const GardenSeed* seed(ItemId id) const { return seeds_.find(id); }
    std::optional<int> stealsPerDay(VipLevel vip) const { return steals_.value(&StealAllowance::num, vip); }

    bool isOpen(FieldState state, VipLevel vip) const;
    Result<Exchange> buyField(FieldState state, VipLevel vip, const Bag& bag) const;

    Result<Sowing> sow(ItemId seedId, FieldState state, VipLevel vip, Moment now, const Bag& bag) const;

    /// The planting after a fertilizer, which is counted from 1 in the table's order.
    Result<Planting> fertilize(Planting planting, int fertilizer, Moment now) const;
    Result<ItemCountList> harvest(const Planting& planting, Moment now) const;

    /// What a visitor takes from a ripe planting: one crop, and never its last.
    Result<ItemCountList> steal(const Planting& planting, VipLevel vip, int stealsToday, Moment now) const;

    void check(Findings& findings) const;

private:
    ItemData items_;
    Rows<GardenField, &GardenField::pos> fields_;
    Rows<GardenSeed, &GardenSeed::seed_id> seeds_;
    Rows<Fertilizer> fertilizers_;
    Rows<StealAllowance, &StealAllowance::lev> steals_;
};

}  // namespace palace
