// Changes to attributes: "{2,30}" adds 30 ATK, and "{102,-1000}" lowers ATK by 10 %.
#pragma once

#include <vector>

#include "common/forms/Attributes.h"
#include "common/forms/BraceList.h"

namespace palace {

struct AttrChange {
    AttrId attr = AttrId::HpMax;
    int value = 0;  // in the attribute's unit, or, if relative, in ten-thousandths of its amount
    bool relative = false;

    static AttrChange read(BraceReader& reader);
    bool operator==(const AttrChange&) const = default;
};

using AttrValueList = std::vector<AttrChange>;

/// The block after the changes: all flat ones first, then the relative ones in order, each rounded down.
AttrBlock applyChanges(AttrBlock block, const AttrValueList& changes);

}  // namespace palace
