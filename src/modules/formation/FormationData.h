// Formations ("Tactics"): the five battle positions on which the line-up stands, their attributes by level, the price
// of each level, and how the line-up moves when the player changes formation.
#pragma once

#include <optional>
#include <vector>

#include "common/Bag.h"
#include "common/forms/AttrValueList.h"
#include "common/forms/CsvIdList.h"
#include "common/table/Rows.h"
#include "modules/item/ItemData.h"

namespace palace {

PALACE_ID(FormationId)

/// "2,3,4,6,7": five different battle positions.
struct Stance : CsvIdList<GridSlot> {
    static Stance parse(std::string_view text);
};

/// "{4,1}": the hero on the first slot of the base formation's stance stands on the second in this one.
struct SlotMove {
    GridSlot from{};
    GridSlot to{};

    bool operator==(const SlotMove&) const = default;
    PALACE_FIELDS(from, to)
};

/// How the line-up moves from the base formation to another; empty for the base formation itself.
using SlotMapping = std::vector<SlotMove>;

/// As the table writes it.
std::string toString(const SlotMapping& mapping);

struct FormationBase {
    static constexpr std::string_view table = "formation_base";

    FormationId id;
    std::string_view name;
    Stance stance;
    AttrValueList attr;            // at level 1
    CsvIdList<ItemId> cost_items;  // the array pieces
    int max_lev;
    SlotMapping pos_mapping;

    static constexpr auto defines = &FormationBase::id;
    PALACE_COLUMNS(id, name, stance, attr, cost_items, max_lev, pos_mapping)
};

/// What each level of a band adds to the formation's attributes.
struct FormationLevelUp {
    static constexpr std::string_view table = "formation_levup";

    FormationId id;
    int min_lev;
    int max_lev;
    AttrValueList grow_attr;

    PALACE_COLUMNS(id, min_lev, max_lev, grow_attr)
};

/// The price of reaching a level; level 1 is the price of composing the formation.
struct FormationUpgradeCost {
    static constexpr std::string_view table = "formation_upgrade_cost";

    int lev;
    int cost_coin;  // Copper
    int fragment;   // of each of the formation's pieces

    PALACE_COLUMNS(lev, cost_coin, fragment)
};

/// The formation whose stance the others are mapped against.
inline constexpr FormationId baseFormation{10001};

/// A hero of the line-up on one of the formation's positions.
struct PlacedHero {
    HeroId hero{};
    GridSlot slot{};

    bool operator==(const PlacedHero&) const = default;
};

using Lineup = std::vector<PlacedHero>;

/// The mapping of a stance against the base stance: the base's slots that it lacks, in order, paired with its own slots
/// that the base lacks.
SlotMapping mappingOf(const Stance& base, const Stance& stance);

class FormationData {
public:
    explicit FormationData(TableStore& tables);

    const FormationBase* formation(FormationId id) const { return formations_.find(id); }
    /// In the order of their ids.
    RowGroup<FormationBase> formations() const { return formations_.sorted(); }

    /// The band of the formation that holds the level.
    const FormationLevelUp* growthBand(FormationId id, int level) const;
    const FormationUpgradeCost* levelPrice(int level) const { return prices_.find(level); }

    /// The attribute at level 1 and each later level's growth; none for a level beyond the formation's or without a
    /// band.
    std::optional<AttrBlock> attributesAt(FormationId id, int level) const;

    /// What reaching the next level costs; from level 0 that is composing the formation.
    Result<Exchange> levelUp(FormationId id, int level, const Bag& bag) const;

    /// Where a hero on a slot of one formation stands in the other; none for a slot that the first does not hold.
    std::optional<GridSlot> movedSlot(FormationId from, FormationId to, GridSlot slot) const;

    /// Every slot of one formation's stance with the slot where its hero stands in the other, in stance order.
    std::optional<SlotMapping> slotMap(FormationId from, FormationId to) const;

    /// The line-up as it stands after the change of formation. Heroes keep their order.
    Result<Lineup> moveLineup(FormationId from, FormationId to, const Lineup& lineup) const;

    void check(Findings& findings) const;

private:
    void checkFormation(const FormationBase& formation, const FormationBase* base, Findings& findings) const;
    void checkBands(const FormationBase& formation, Findings& findings) const;

    ItemData items_;
    Rows<FormationBase, &FormationBase::id> formations_;
    RowGroups<FormationLevelUp, &FormationLevelUp::id> bands_;
    Rows<FormationUpgradeCost, &FormationUpgradeCost::lev> prices_;
};

}  // namespace palace
