// The eight arts that a partner practises, each raising one attribute, and the souls that feed them.
#pragma once

#include <optional>

#include "common/Bag.h"
#include "common/forms/Attributes.h"
#include "common/table/Rows.h"
#include "modules/item/ItemData.h"

namespace palace {

PALACE_ID(ArtId)

struct Art {
    static constexpr std::string_view table = "artistry_artistry_base";

    ArtId id;
    AttrId attr;
    int open_lv;  // the partner's level from which the art can be raised
    std::string_view name;

    static constexpr auto defines = &Art::id;
    PALACE_COLUMNS(id, attr, open_lv, name)
};

struct ArtLevel {
    static constexpr std::string_view table = "artistry_artistry_attr";

    ArtId id;
    int level;
    int need_exp;  // to go on to the next level
    AttrId attr_id;
    int attr_val;  // the whole bonus at this level

    PALACE_COLUMNS(id, level, need_exp, attr_id, attr_val)
};

/// The art EXP of one such item.
struct ArtExp {
    static constexpr std::string_view table = "artistry_artistry_exp";

    ItemId item_id;
    int exp;

    PALACE_COLUMNS(item_id, exp)
};

/// An art's level, and the EXP that it holds towards the next.
struct ArtProgress {
    int level = 0;
    std::int64_t exp = 0;

    bool operator==(const ArtProgress&) const = default;
};

struct ArtFeeding {
    Exchange exchange;
    ArtProgress progress;

    bool operator==(const ArtFeeding&) const = default;
};

class ArtistryData {
public:
    explicit ArtistryData(TableStore& tables);

    std::span<const Art> arts() const { return arts_.all(); }
    const Art* art(ArtId id) const { return arts_.find(id); }
    const ArtLevel* level(ArtId id, int level) const { return levels_.find(id, level); }
    std::optional<int> expOf(ItemId item) const { return exp_.value(&ArtExp::exp, item); }

    /// What the art gives at its level: that level's whole bonus, not a sum over levels.
    std::optional<AttrBlock> bonus(ArtId id, int level) const;

    /// The art EXP of the materials. On a lucky talent day each item gives a fifth more, rounded down item by item, so
    /// that a soul worth 1 or 3 gains nothing. None if an item feeds no art.
    std::optional<std::int64_t> expFrom(const ItemCountList& materials, bool luckyDay) const;

    /// Feeds the materials to an art of a partner at `partnerLevel`. The art rises while it holds the EXP of its level,
    /// up to its highest level, and keeps the EXP left over.
    Result<ArtFeeding> feed(ArtId id, ArtProgress now, int partnerLevel, const ItemCountList& materials, const Bag& bag,
                            bool luckyDay) const;

    void check(Findings& findings) const;

private:
    ItemData items_;
    Rows<Art, &Art::id> arts_;
    Rows<ArtLevel, &ArtLevel::id, &ArtLevel::level> levels_;
    Rows<ArtExp, &ArtExp::item_id> exp_;
};

}  // namespace palace
