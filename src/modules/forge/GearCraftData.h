// Making and remaking gear: quality steps, producing a piece from materials and a blueprint, transforming a piece into
// another, and giving one up for the materials spent on it.
#pragma once

#include "common/Bag.h"
#include "common/table/Rows.h"
#include "modules/forge/GearBlessData.h"
#include "modules/forge/GearData.h"

namespace palace {

struct EqmStepCost {
    static constexpr std::string_view table = "eqm_step_cost";

    Quality quality;  // that the step reaches
    ItemCountList cost;

    PALACE_COLUMNS(quality, cost)
};

struct EqmProduce {
    static constexpr std::string_view table = "eqm_produce";

    ItemId id;
    ItemCountList cost;  // the fee
    ItemCountList material;

    PALACE_COLUMNS(id, cost, material)
};

struct EqmPaperEqm {
    static constexpr std::string_view table = "eqm_paper_eqm";

    ItemId paper_id;
    ItemId eqm_id;

    PALACE_COLUMNS(paper_id, eqm_id)
};

/// What giving up a piece of this quality and blessing level costs and returns.
struct EqmEqmReback {
    static constexpr std::string_view table = "eqm_eqm_reback";

    ItemId id;
    Quality quality;
    int godblesslev;  // 0 for a piece never blessed
    int cost;         // Copper
    ItemCountList gain;

    PALACE_COLUMNS(id, quality, godblesslev, cost, gain)
};

/// The Gold price of a piece as the result of a transform.
struct EqmTransform {
    static constexpr std::string_view table = "eqm_transform";

    ItemId id;
    int cost_gold;

    PALACE_COLUMNS(id, cost_gold)
};

struct EqmTransformFrom {
    static constexpr std::string_view table = "eqm_transform_from";

    ItemId id;

    PALACE_COLUMNS(id)
};

/// The piece that a blueprint stands for by the numbering of blueprints: 13200 + 100 × slot + half-series, where the
/// half-series 0 to 3 are the two halves of series 14 and of series 15. None for any other item.
std::optional<ItemId> pieceOfBlueprintNumber(ItemId paper);

class GearCraftData {
public:
    explicit GearCraftData(TableStore& tables);

    /// The materials of the step to this quality; none outside the piece's span and at its lowest quality.
    std::optional<ItemCountList> stepCost(ItemId piece, Quality to) const;
    /// All step materials from the piece's lowest quality up to this one.
    std::optional<ItemCountList> stepsTo(ItemId piece, Quality quality) const;
    /// Raising a piece from this quality to the next. Its enhancement and blessing stay as they are.
    Result<Exchange> stepUp(ItemId piece, Quality from, const Bag& bag) const;

    /// None for a piece that is not produced.
    const EqmProduce* production(ItemId piece) const { return produced_.find(piece); }
    /// The new piece is granted at the lowest quality of its span, at enhancement level 1 and blessing level 0.
    Result<Exchange> produce(ItemId piece, const Bag& bag) const;

    std::optional<ItemId> pieceOfBlueprint(ItemId paper) const {
        return blueprints_.value(&EqmPaperEqm::eqm_id, paper);
    }

    const EqmEqmReback* refund(ItemId piece, Quality quality, int blessingLevel) const {
        return refunds_.find(piece, quality, blessingLevel);
    }
    /// What a refund returns by the rule of what was spent on the piece: its steps from the lowest quality, the
    /// materials of its production, one more blueprint once its blessing opened, and its blessings from level 1.
    std::optional<ItemCountList> refundByRule(ItemId piece, Quality quality, int blessingLevel) const;
    /// Giving up a piece: the piece and the fee are paid, the gain granted.
    Result<Exchange> giveUp(ItemId piece, Quality quality, int blessingLevel, const Bag& bag) const;

    bool mayStartTransform(ItemId piece) const { return transformable_.contains(piece); }
    std::optional<int> transformPrice(ItemId piece) const { return prices_.value(&EqmTransform::cost_gold, piece); }
    /// Turning a piece into another of the same slot, for the Gold price of the piece received. The new piece takes
    /// over the old one's quality, enhancement and blessing.
    Result<Exchange> transform(ItemId from, ItemId to, const Bag& bag) const;

    void check(Findings& findings) const;

private:
    std::optional<ItemId> blueprintOf(const EqmProduce& production) const;
    void checkRefunds(Findings& findings) const;

    GearData gear_;
    GearBlessData blessing_;
    Rows<EqmStepCost, &EqmStepCost::quality> steps_;
    Rows<EqmProduce, &EqmProduce::id> produced_;
    Rows<EqmPaperEqm, &EqmPaperEqm::paper_id> blueprints_;
    Rows<EqmEqmReback, &EqmEqmReback::id, &EqmEqmReback::quality, &EqmEqmReback::godblesslev> refunds_;
    Rows<EqmTransform, &EqmTransform::id> prices_;
    Rows<EqmTransformFrom, &EqmTransformFrom::id> transformable_;
};

}  // namespace palace
