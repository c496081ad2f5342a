/*
 * Tells how far elixirs can raise an attribute at a given partner quality, and checks the weights
 * and caps that this answer and the combat power figure draw on.
 */
#include "modules/attr/AttrData.h"

#include "common/table/Findings.h"

namespace palace {

AttrData::AttrData(TableStore& tables) : weights_(tables), caps_(tables) {}

std::optional<int> AttrData::elixirCap(Quality quality, AttrId attr) const {
    const AttrSlotsMax* caps = caps_.find(quality);
    if (!caps || !columnOfAttr(attr) || attr == AttrId::Aspd) return std::nullopt;
    return (*caps)[attr];
}

void AttrData::check(Findings& findings) const {
    findings.expect(weights_.size() == attrCount, weights_, "each of the ", attrCount, " attributes needs a weight");

    const AttrSlotsMax* lowest = caps_.find(Quality{0});
    // Every other cap is measured against this row, so without it the check ends here.
    if (!findings.expect(lowest, caps_, "quality 0 has no row")) return;
    // With a cap of 50 at quality 0, quality 3 must have (3 + 1) * 50 = 200.
    for (const AttrSlotsMax& caps : caps_)
        for (AttrId attr : columnAttrs)
            findings.expectEqual(caps[attr], (raw(caps.quality) + 1) * (*lowest)[attr],
                                 "a cap is (quality + 1) times that of quality 0");
}

}  // namespace palace
