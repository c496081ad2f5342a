/*
 * Loads the effect rows and the sheet settings of effects and mounts, and checks that effect
 * numbers are unique and that scales and frame rates are positive.
 */
#include "modules/effect/EffectData.h"

#include "common/table/Findings.h"
#include "common/table/TableStore.h"

namespace palace {

EffectData::EffectData(TableStore& tables)
    : EffectData(tables, tables.module("res/shape/effect/effect_ext_data"), tables.module("res/shape/horse_ext_data")) {
}

EffectData::EffectData(TableStore& tables, const Module& effectSheets, const Module& mountSheets)
    : effects_(tables), effectSheets_(effectSheets), mountSheets_(mountSheets) {}

void EffectData::check(Findings& findings) const {
    std::set<std::string_view> numbers;
    for (const Effect& effect : effects_) {
        // "10477_foguang" has the number 10477. Without an underscore, find gives npos and the
        // whole name counts as the number.
        const std::string_view number = effect.id.name.substr(0, effect.id.name.find('_'));
        findings.expect(numbers.insert(number).second, effect.id, "another effect has the number ", number);
        findings.expect(effect.scale.parts > 0, effect.scale, "a scale is positive");
        findings.expect(effect.battleFps > 0, effect.battleFps, "a frame rate is positive");
    }
}

}  // namespace palace
