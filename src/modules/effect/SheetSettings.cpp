/*
 * Reads two dictionaries of a module into lookups by image name; a name missing from them needs no
 * full colour and has one sheet.
 */
#include "modules/effect/SheetSettings.h"

#include <utility>

namespace palace {

SheetSettings::SheetSettings(const Module& module) {
    for (const ModuleValue& entry : module.value().at("rgba888_dic").entries())
        if (entry.flag()) fullColor_.insert(entry.key());

    for (const ModuleValue& entry : module.value().at("multi_img_dic").entries()) {
        // The value is read in 64 bits and range-checked before it is narrowed, so a huge count is
        // an error and does not wrap.
        const std::int64_t sheets = entry.integer();
        if (sheets < 1 || !std::in_range<int>(sheets)) throw entry.error(concat(sheets, " is not a number of sheets"));
        sheetCounts_.emplace(entry.key(), static_cast<int>(sheets));
    }
}

int SheetSettings::sheetCount(std::string_view key) const {
    const auto found = sheetCounts_.find(key);
    return found == sheetCounts_.end() ? 1 : found->second;
}

}  // namespace palace
