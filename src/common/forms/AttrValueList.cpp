/*
 * Decodes attribute changes whose code carries both the attribute and the flat or relative mode,
 * and applies them to a block.
 */
#include "common/forms/AttrValueList.h"

namespace palace {

AttrChange AttrChange::read(BraceReader& reader) {
    constexpr int relativeBase = 100;
    const char mark = reader.open();
    const int code = reader.read<int>();
    // 2 is flat and 102 relative, both for attribute 2; 100 counts as flat and is rejected.
    const bool relative = code > relativeBase;
    const int number = relative ? code - relativeBase : code;
    if (number < 1 || number > attrCount) reject("there is no attribute code ", code);
    const AttrChange change{static_cast<AttrId>(number), reader.readNext<int>(), relative};
    reader.close(mark);
    return change;
}

AttrBlock applyChanges(AttrBlock block, const AttrValueList& changes) {
    for (const auto& [attr, value, relative] : changes)
        if (!relative) block[attr] += value;
    // Relative changes compound: two of 1000 turn 1000 into 1100, then 1210.
    for (const auto& [attr, value, relative] : changes)
        if (relative) block[attr] += Rate{value}.of(block[attr]);
    return block;
}

}  // namespace palace
