// The catalogue of finery and make-up, and the attributes that a piece gives its owner.
#pragma once

#include <span>

#include "common/forms/AttrValueList.h"
#include "common/forms/ImageName.h"
#include "common/forms/OutputWayList.h"
#include "common/table/Rows.h"
#include "modules/fashion/FashionIds.h"

namespace palace {

PALACE_ID(FineryAttrSetId)
PALACE_ID(FineryGrowthId)

struct FashionBase {
    static constexpr std::string_view table = "fashion_base";

    FashionId id;
    std::string_view name;
    PieceType type;
    Sex sex;
    Quality quality;  // with which the piece is obtained
    std::string_view desc;
    ImageName icon_id;
    FineryAttrSetId rule_id;  // 0 for a piece without attributes
    OutputWayList output_way;

    static constexpr auto defines = &FashionBase::id;
    PALACE_COLUMNS(id, name, type, sex, quality, desc, icon_id, rule_id, output_way)
};

/// "{0,1,168}" is 168 points from the start; "{10,2,70}" is 0.7 % from enhancement level 10 on.
struct FineryAmount {
    enum class Unit { Points = 1, TenThousandths = 2 };
    friend constexpr CodeRange codeRange(Unit) { return {1, 2}; }

    int fromLevel = 0;
    Unit unit = Unit::Points;
    int value = 0;

    bool sameKindAs(const FineryAmount& other) const { return fromLevel == other.fromLevel && unit == other.unit; }

    bool operator==(const FineryAmount&) const = default;
    PALACE_FIELDS(fromLevel, unit, value)
};

using FineryAttrCell = std::vector<FineryAmount>;

std::string flawOf(const FineryAttrCell& cell);

/// One attribute set at one quality.
struct FashionBaseAttr : AttrColumns<FineryAttrCell> {
    static constexpr std::string_view table = "fashion_base_attr";

    FineryAttrSetId id;
    Quality quality;
    FineryGrowthId rule_id;  // 0 for a set that enhancement does not raise

    static constexpr auto defines = &FashionBaseAttr::id;
    PALACE_COLUMNS(id, quality, hp_max, atk, def, aspd, hitrate, evasion, critrate, tenacity, rule_id)
};

/// What each enhancement level adds to an attribute set at one quality.
struct FashionGrowAttrRule : AttrColumns<FineryAttrCell> {
    static constexpr std::string_view table = "fashion_grow_attr_rule";

    FineryGrowthId id;
    Quality quality;

    static constexpr auto defines = &FashionGrowAttrRule::id;
    PALACE_COLUMNS(id, quality, hp_max, atk, def, aspd, hitrate, evasion, critrate, tenacity)
};

class FashionData {
public:
    explicit FashionData(TableStore& tables);

    const FashionBase* piece(FashionId id) const { return pieces_.find(id); }
    std::span<const FashionBase> allPieces() const { return pieces_.all(); }
    std::optional<ImageName> icon(FashionId id) const { return pieces_.value(&FashionBase::icon_id, id); }

    const FashionBaseAttr* attributes(FashionId id, Quality quality) const;
    const FashionGrowAttrRule* growth(FashionId id, Quality quality) const;

    /// What a piece gives at an enhancement level: every amount that the level has reached, with its growth once for
    /// each level above the amount's own.
    AttrValueList bonus(FashionId id, Quality quality, int level) const;

    void check(Findings& findings) const;

private:
    void checkPiece(const FashionBase& piece, Findings& findings) const;
    void checkGrowthOf(const FashionBaseAttr& set, Findings& findings) const;

    Rows<FashionBase, &FashionBase::id> pieces_;
    Rows<FashionBaseAttr, &FashionBaseAttr::id, &FashionBaseAttr::quality> attributeSets_;
    Rows<FashionGrowAttrRule, &FashionGrowAttrRule::id, &FashionGrowAttrRule::quality> growthRules_;
};

}  // namespace palace
