// The make-up box: a collection with a level of its own. Its levels bring make-ups and attributes, other make-ups are
// unlocked for a price, and custom-face slots save combinations of them.
#pragma once

#include <span>

#include "common/Bag.h"
#include "common/forms/Attributes.h"
#include "common/forms/SexGroupList.h"
#include "common/forms/TimeForms.h"
#include "common/table/Rows.h"
#include "modules/fashion/FashionIds.h"
#include "modules/makeup/MakeupUnlockCondition.h"

namespace palace {

/// One type of make-up.
struct BoxBase {
    static constexpr std::string_view table = "box_box_base";

    PieceType type;
    std::string_view name;
    int open_lev;

    PALACE_COLUMNS(type, name, open_lev)
};

struct BoxUp {
    static constexpr std::string_view table = "box_box_up";

    int lev;
    int need_exp;  // to the next level; 0 at the top
    SexGroupList<std::vector<FashionId>> ids;

    /// What reaching the level unlocks.
    std::span<const FashionId> makeups(Sex sex) const;

    PALACE_COLUMNS(lev, need_exp, ids)
};

/// The full amounts at a level, not the gain over the level below.
struct BoxAttr : AttrColumns<> {
    static constexpr std::string_view table = "box_box_attr";

    int lev;

    PALACE_COLUMNS(lev, atk, def, hp_max, critrate, tenacity, hitrate, evasion)
};

/// How one make-up is unlocked.
struct BoxFashionActivate {
    static constexpr std::string_view table = "box_fashion_activate";

    FashionId id;
    Sex sex;
    PieceType type;
    int box_lev;
    MakeupUnlockCondition open_cond;
    EpochTime start_time;
    EpochTime end_time;

    PALACE_COLUMNS(id, sex, type, box_lev, open_cond, start_time, end_time)
};

/// A custom-face slot.
struct BoxDiyMakeup {
    static constexpr std::string_view table = "box_diy_makeup";

    int id;
    VipLevel need_vip;
    int need_gold;

    PALACE_COLUMNS(id, need_vip, need_gold)
};

struct BoxItem {
    static constexpr std::string_view table = "box_item";

    ItemId id;
    int exp;

    PALACE_COLUMNS(id, exp)
};

/// A player's box, as it is when new.
struct MakeupBox {
    int level = 1;
    std::int64_t exp = 0;  // within the level

    bool operator==(const MakeupBox&) const = default;
};

struct RaisedBox {
    MakeupBox box;
    std::vector<FashionId> unlocked;
};

class MakeupBoxData {
public:
    explicit MakeupBoxData(TableStore& tables);

    /// In the order of their `MakeupCode`s.
    std::span<const BoxBase> types() const { return types_.all(); }
    const BoxBase* type(PieceType type) const { return types_.find(type); }

    const BoxUp* level(int level) const { return levels_.find(level); }
    std::optional<AttrBlock> attributes(int level) const;

    /// All that a box holds by its level alone.
    std::vector<FashionId> makeupsUpTo(int level, Sex sex) const;

    std::optional<int> itemExp(ItemId item) const { return expItems_.value(&BoxItem::exp, item); }

    /// The box after it gains EXP, with the make-ups of every level that it reaches. EXP beyond the top is dropped.
    Result<RaisedBox> raise(MakeupBox box, int exp, Sex sex) const;

    const BoxFashionActivate* unlockRow(FashionId makeup) const { return unlocks_.find(makeup); }

    /// The price of a make-up, for a box that has reached its level, within its time window.
    Result<Exchange> unlock(FashionId makeup, int boxLevel, Moment now, const Bag& bag) const;

    const BoxDiyMakeup* faceSlot(int number) const { return faceSlots_.find(number); }
    Result<Exchange> openFaceSlot(int number, VipLevel vip, const Bag& bag) const;

    void check(Findings& findings) const;

private:
    void checkLevel(const BoxUp& row, Findings& findings) const;
    void checkUnlock(const BoxFashionActivate& makeup, Findings& findings) const;

    Rows<BoxBase, &BoxBase::type> types_;
    Rows<BoxUp, &BoxUp::lev> levels_;
    Rows<BoxAttr, &BoxAttr::lev> attributes_;
    Rows<BoxFashionActivate, &BoxFashionActivate::id> unlocks_;
    Rows<BoxDiyMakeup, &BoxDiyMakeup::id> faceSlots_;
    Rows<BoxItem, &BoxItem::id> expItems_;
};

}  // namespace palace
