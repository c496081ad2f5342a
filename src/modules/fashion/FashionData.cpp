/*
 * Works out the attributes that a piece of finery gives, and checks the tables behind them. A
 * lookup is a chain: the piece's rule_id and a quality find an attribute set, and that set's own
 * rule_id and the same quality find a growth rule. bonus joins the two column by column, matching
 * amounts by start level and unit. checkGrowthOf makes sure that a set and its growth rule hold
 * the same kinds of amount, which this matching relies on.
 */
#include "modules/fashion/FashionData.h"

#include <algorithm>
#include <tuple>

#include "common/table/Findings.h"

namespace palace {
namespace {

using Unit = FineryAmount::Unit;

// These three serve as patterns for sameKinds, which ignores the value, so it is left at 0.
constexpr FineryAmount earlyPoints{0, Unit::Points};
constexpr FineryAmount latePoints{10, Unit::Points};
constexpr FineryAmount lateShare{10, Unit::TenThousandths};

bool sameKinds(const FineryAttrCell& a, const FineryAttrCell& b) {
    // The cells must agree in length and order too: the same two kinds the other way round do not
    // match.
    return std::ranges::equal(a, b, &FineryAmount::sameKindAs);
}

int gainPerLevel(const FineryAttrCell& gains, const FineryAmount& amount) {
    const auto gain = std::ranges::find_if(gains, [&](const FineryAmount& each) { return each.sameKindAs(amount); });
    // An amount whose kind has no entry in the growth cell simply does not grow.
    return gain == gains.end() ? 0 : gain->value;
}

auto sharedByTwins(const FashionBase& piece) {
    // The tuple holds references, so the piece must outlive it. Id, type, sex and icon are left
    // out of the comparison.
    return std::tie(piece.name, piece.desc, piece.quality, piece.rule_id, piece.output_way);
}

}  // namespace

std::string flawOf(const FineryAttrCell& cell) {
    // The first layout is the empty cell, for an attribute that the set does not touch.
    static const FineryAttrCell layouts[] = {{}, {earlyPoints}, {latePoints}, {lateShare}, {earlyPoints, lateShare}};
    if (std::ranges::none_of(layouts, [&](const FineryAttrCell& layout) { return sameKinds(cell, layout); }))
        return "a cell holds {0,1,n}, {10,1,n} or {10,2,n}, or the first of these with the last";
    if (std::ranges::any_of(cell, [](const FineryAmount& amount) { return amount.value <= 0; }))
        return "an amount is positive";
    // An empty text means that the cell has no flaw.
    return {};
}

FashionData::FashionData(TableStore& tables) : pieces_(tables), attributeSets_(tables), growthRules_(tables) {}

const FashionBaseAttr* FashionData::attributes(FashionId id, Quality quality) const {
    const FashionBase* found = piece(id);
    // The quality is the caller's, not the one in the piece's row, so a piece can be looked up at
    // a quality other than the one it was obtained with.
    return found ? attributeSets_.find(found->rule_id, quality) : nullptr;
}

const FashionGrowAttrRule* FashionData::growth(FashionId id, Quality quality) const {
    const FashionBaseAttr* set = attributes(id, quality);
    return set ? growthRules_.find(set->rule_id, quality) : nullptr;
}

AttrValueList FashionData::bonus(FashionId id, Quality quality, int level) const {
    const FashionBaseAttr* set = attributes(id, quality);
    if (!set) return {};
    const FashionGrowAttrRule* rule = growth(id, quality);

    AttrValueList changes;
    for (AttrId attr : columnAttrs) {
        for (const FineryAmount& amount : (*set)[attr]) {
            // An amount counts from its own level on, still without growth at that level.
            if (level < amount.fromLevel) continue;
            // With {10,2,70} and a growth of {10,2,3}, level 12 gives 70 + 3 * 2 = 76
            // ten-thousandths. Without a growth rule the amount stays at 70.
            const int grown = rule ? gainPerLevel((*rule)[attr], amount) * (level - amount.fromLevel) : 0;
            // Each amount is its own entry, so an attribute with both points and a share appears
            // twice in the list.
            changes.push_back({attr, amount.value + grown, amount.unit == Unit::TenThousandths});
        }
    }
    return changes;
}

void FashionData::check(Findings& findings) const {
    findings.expectOrdered(pieces_, &FashionBase::id, std::less{}, "the pieces stand in the order of their ids");
    for (const FashionBase& piece : pieces_) checkPiece(piece, findings);
    for (const FashionBaseAttr& set : attributeSets_) checkGrowthOf(set, findings);
}

void FashionData::checkPiece(const FashionBase& piece, Findings& findings) const {
    const auto parts = FashionParts::of(piece.id);
    // The id must survive being taken apart and rebuilt. The return is needed because the checks
    // below read parts.
    if (!findings.expect(parts && parts->id() == piece.id, piece.id, "the digits name no set, sex and type")) return;
    findings.expectEqual(piece.sex, parts->sex, "the sex is the id's tens digit modulo 2");
    findings.expectEqual(piece.type, parts->type(), "the type follows from the id's units digit");
    findings.expect(piece.type != PieceType::Ornament && piece.type != PieceType::OffHand, piece.type,
                    "types 7 and 8 are for extra looks only");
    findings.expect(!piece.name.empty(), piece.name, "a piece needs a name");
    findings.expect(piece.icon_id.name.starts_with("fashion_"), piece.icon_id, "an icon is \"fashion_\" and an id");
    // Id 0 means no attributes and needs no row; any other must have one at the quality the piece
    // is obtained with.
    findings.expect(piece.rule_id == FineryAttrSetId{} || attributes(piece.id, piece.quality), piece.rule_id,
                    "the attribute set has no row at the piece's quality");
    // A piece whose twin has no row is not compared.
    if (const FashionBase* twin = pieces_.find(twinOf(piece.id)))
        findings.expect(sharedByTwins(piece) == sharedByTwins(*twin), piece, "differs from its twin ", twin->id,
                        " in more than its icon");
}

void FashionData::checkGrowthOf(const FashionBaseAttr& set, Findings& findings) const {
    if (set.rule_id == FineryGrowthId{}) return;
    const FashionGrowAttrRule* rule = growthRules_.find(set.rule_id, set.quality);
    // Without a rule there is nothing to compare, and the loop below would dereference null.
    if (!findings.expect(rule != nullptr, set.rule_id, "the growth rule has no row at this quality")) return;
    // gainPerLevel answers 0 for a kind it does not find, so without this check a mismatch would
    // show only as missing growth.
    for (AttrId attr : columnAttrs)
        findings.expect(sameKinds(set[attr], (*rule)[attr]), set[attr], "growth rule ", rule->id,
                        " must raise the same kinds of amount");
}

}  // namespace palace
