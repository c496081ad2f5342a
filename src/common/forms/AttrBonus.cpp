/*
 * Reads a bonus by its leading kind number, which decides the values that follow, and applies to a
 * block only those bonuses that change attributes.
 */
#include "common/forms/AttrBonus.h"

namespace palace {

AttrBonus AttrBonus::read(BraceReader& reader) {
    AttrBonus bonus;
    const char mark = reader.open();
    switch (const int kind = reader.read<int>()) {
        case 1: {
            const auto attr = reader.readNext<AttrId>();
            // The text puts the flag before the value, but `AttrChange` holds it last, so it is
            // read ahead.
            const bool relative = reader.readNext<bool>();
            bonus.effect = AttrChange{attr, reader.readNext<int>(), relative};
            break;
        }
        case 2: bonus.effect = AllSkillLevels{reader.readNext<int>()}; break;
        case 3: bonus.effect = ActiveSkillLevels{reader.readNext<int>()}; break;
        default: reject("there is no bonus of kind ", kind);
    }
    reader.close(mark);
    return bonus;
}

AttrBlock applyBonuses(const AttrBlock& block, const std::vector<AttrBonus>& bonuses) {
    AttrValueList changes;
    for (const AttrBonus& bonus : bonuses)
        if (const AttrChange* change = bonus.attrChange()) changes.push_back(*change);
    // Passed on together, so flat bonuses precede relative ones across the whole list.
    return applyChanges(block, changes);
}

}  // namespace palace
