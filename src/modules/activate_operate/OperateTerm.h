// The lists among the constants of the operations activities. One column holds all four forms.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "common/forms/ItemCountList.h"
#include "common/forms/WeightedChoiceList.h"

namespace palace {

/// "{1,7,1888}": an amount for each day from the first to the last.
struct DayRange {
    int first = 0;
    int last = 0;
    int amount = 0;

    PALACE_FIELDS(first, last, amount)
};

/// "{5,{10001,100}}": paid when a count is reached.
struct CountReward {
    int count = 0;
    ItemCount reward;

    PALACE_FIELDS(count, reward)
};

/// "{1,5000,[{51008,10},{51003,5}]}"
struct TargetTier {
    int tier = 0;
    std::int64_t threshold = 0;
    ItemCountList reward;

    PALACE_FIELDS(tier, threshold, reward)
};

using DayRangeList = std::vector<DayRange>;
using CountRewardList = std::vector<CountReward>;
using TargetTierList = std::vector<TargetTier>;

std::string flawOf(const DayRangeList& ranges);
std::string flawOf(const CountRewardList& rewards);
std::string flawOf(const TargetTierList& tiers);

struct OperateTerm {
    std::variant<std::monostate, WeightedChoiceList<int>, DayRangeList, CountRewardList, TargetTierList> list;

    /// The layout of the first group tells the form. The empty text is no list.
    static OperateTerm parse(std::string_view text);

    PALACE_FIELDS(list)
};

}  // namespace palace
