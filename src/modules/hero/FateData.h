// Fates: bonuses that hold for a hero while the right companions stand beside it or the right gear is worn. And the
// backup slots of the fate family, each opened by a level, a price or a VIP level.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/Bag.h"
#include "common/forms/AttrBonus.h"
#include "modules/hero/HeroData.h"

namespace palace {

/// "{1,[20012,20005]}", "{3,[150003]}", "{4,2,5}" or "{5,3,4}".
struct FateRequirement {
    enum class Kind {
        Companions = 1,        // every listed partner stands in the owner's line-up
        Gear = 3,              // the owner wears the piece
        GearQuality = 4,       // the owner wears `count` pieces of `quality` or higher
        CompanionQuality = 5,  // `count` heroes of `quality` or higher stand in the line-up, the owner counted
    };

    Kind kind = Kind::Companions;
    std::vector<HeroId> partners;
    ItemId piece{};
    Quality quality{};
    int count = 0;

    static FateRequirement read(BraceReader& reader);
    bool operator==(const FateRequirement&) const = default;
    PALACE_FIELDS(partners, piece)
};

struct HeroFate {
    static constexpr std::string_view table = "hero_fate_hero_fate_base";

    int fate_id;
    HeroId hero_id;
    std::string_view name;  // a fate on a piece of gear is named after it, sometimes with blanks after
    FateRequirement require;
    AttrBonus rewards;
    std::string_view desc;  // the condition's text, ": " and the bonus's

    PALACE_COLUMNS(fate_id, hero_id, name, require, rewards, desc)
};

/// A slot of the fate family, opened by the one of its conditions that is not 0.
struct BackupSlot {
    static constexpr std::string_view table = "hero_fate_hero_backup";

    int fate_id;  // the slot's number
    RoleLevel lev_limit;
    int money_limit;  // Gold, paid once
    VipLevel vip_limit;

    PALACE_COLUMNS(fate_id, lev_limit, money_limit, vip_limit)
};

/// A hero that goes into battle, with its quality at the time.
struct LineUpHero {
    HeroId hero{};
    Quality quality{};
};

/// A piece of gear that a hero wears, with its quality at the time.
struct WornPiece {
    ItemId piece{};
    Quality quality{};
};

/// What the fates of one hero are tested against.
struct FateSituation {
    HeroId owner{};
    std::vector<LineUpHero> lineUp;  // the heroes of the owner's line-up; the owner may stand among them
    std::vector<WornPiece> worn;     // what the owner wears
};

class FateData {
public:
    explicit FateData(TableStore& tables);

    const HeroFate* fate(int id) const { return fates_.find(id); }

    /// In the order of their ids.
    RowGroup<HeroFate> fatesOf(HeroId hero) const { return owners_.group(hero); }

    /// The records of the partners that a condition on companions names; those without a row are left out.
    std::vector<const HeroBase*> companions(const FateRequirement& requirement) const;

    /// The piece that a condition on gear names; null for another kind, or a piece without a row.
    const ItemEqm* piece(const FateRequirement& requirement) const;

    /// A condition that names a hero or a piece without a row never holds.
    bool holds(const FateRequirement& requirement, const FateSituation& situation) const;

    /// The bonuses of the owner's fates that hold, in the order of the fates.
    std::vector<AttrBonus> bonusesInForce(const FateSituation& situation) const;

    /// The text of a fate as its rows word it, "Wear 5 pieces of gear (Rare or above): HP +1040". None if it names a
    /// hero or piece without a row.
    std::optional<std::string> describe(const HeroFate& fate) const;

    const BackupSlot* backupSlot(int slot) const { return slots_.find(slot); }
    std::span<const BackupSlot> backupSlots() const { return slots_.all(); }

    bool slotOpen(int slot, RoleLevel roleLevel, VipLevel vipLevel, bool bought) const;

    /// The Gold of a slot that is for sale.
    Result<Exchange> buySlot(int slot, bool bought, const Bag& bag) const;

    void check(Findings& findings) const;

private:
    std::optional<std::string> requirementText(const FateRequirement& requirement) const;
    void checkMainRoleFates(Findings& findings) const;

    HeroData heroes_;
    ItemData items_;
    Rows<HeroFate, &HeroFate::fate_id> fates_;
    RowGroups<HeroFate, &HeroFate::hero_id, &HeroFate::fate_id> owners_;
    Rows<BackupSlot, &BackupSlot::fate_id> slots_;
};

/// A fate's bonus in words: "HP +24%", "DMG Increase +9.6%", "Critical +120", "All Skills +2".
std::string fateBonusText(const AttrBonus& bonus);

}  // namespace palace
