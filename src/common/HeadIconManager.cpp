/*
 * Holds one icon list for each sex and finds an icon's sex by searching both, the female list
 * first.
 */
#include "common/HeadIconManager.h"

namespace palace {

HeadIconManager::HeadIconManager(TableStore& tables)
    : lists_{{tables, "head_icon_female_icon_list"}, {tables, "head_icon_male_icon_list"}} {}

std::optional<Sex> HeadIconManager::sexOf(HeadIconId id) const {
    for (Sex sex : bothSexes)
        if (icon(sex, id)) return sex;
    return std::nullopt;
}

}  // namespace palace
