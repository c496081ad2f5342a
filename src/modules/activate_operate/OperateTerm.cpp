/*
 * Reads a list constant in two steps: the brace layout of its first group picks the form, then the
 * whole text goes to that form's parser. The flaw functions judge a list that has been parsed, and
 * return an empty string when its order holds.
 */
#include "modules/activate_operate/OperateTerm.h"

#include <algorithm>

#include "common/forms/Form.h"

namespace palace {

OperateTerm OperateTerm::parse(std::string_view text) {
    const BraceList groups = parseBraceList(text);
    if (groups.empty()) return {};

    const auto& values = groups.front().values;
    const bool nested = std::holds_alternative<BraceItem>(values.back());
    // Size and nesting together decide: "{5,{10001,100}}" has two values and ends in a group, so
    // it is a count reward, while "{1,7,1888}" has three plain ones and is a day range.
    if (values.size() == 2 && nested) return {parseForm<CountRewardList>(text)};
    if (values.size() == 2) return {parseForm<WeightedChoiceList<int>>(text)};
    if (nested) return {parseForm<TargetTierList>(text)};
    return {parseForm<DayRangeList>(text)};
}

std::string flawOf(const DayRangeList& ranges) {
    std::int64_t nextDay = 1;
    for (const DayRange& range : ranges) {
        if (range.first != nextDay || range.last < range.first)
            return concat("expected a range of days that starts on day ", nextDay);
        // Widened to 64 bits first, since a range may end on the highest int.
        nextDay = std::int64_t{range.last} + 1;
    }
    return {};
}

std::string flawOf(const CountRewardList& rewards) {
    // Equal neighbours count as a flaw too: 5, 5 fails just as 7, 5 does.
    const bool rising = std::ranges::adjacent_find(rewards, std::greater_equal{}, &CountReward::count) == rewards.end();
    return rising ? "" : "the counts must rise";
}

std::string flawOf(const TargetTierList& tiers) {
    int number = 0;
    for (const TargetTier& tier : tiers)
        if (tier.tier != ++number) return concat("expected tier ", number, ", found ", tier.tier);
    const bool rising = std::ranges::adjacent_find(tiers, std::greater_equal{}, &TargetTier::threshold) == tiers.end();
    return rising ? "" : "the thresholds must rise with the tier";
}

}  // namespace palace
