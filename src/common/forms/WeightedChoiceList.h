// Codes to be drawn by weight, "{1,7000},{2,2000},{5,1000}". The weights are ten-thousandths.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/Random.h"
#include "common/forms/Fields.h"

namespace palace {

template <class Choice>
struct WeightedChoice {
    Choice choice{};
    int weight = 0;

    bool operator==(const WeightedChoice&) const = default;
    PALACE_FIELDS(choice, weight)
};

template <class Choice>
using WeightedChoiceList = std::vector<WeightedChoice<Choice>>;

/// None for the empty list.
template <class Choice>
std::optional<Choice> drawChoice(const WeightedChoiceList<Choice>& choices, RandomSource& random) {
    // The draw yields a pointer to an entry, null if there is none, and the choice is copied out
    // of it.
    const auto* drawn = drawByWeight(choices, random);
    return drawn ? std::optional(drawn->choice) : std::nullopt;
}

template <class Choice>
std::string flawOf(const WeightedChoiceList<Choice>& choices) {
    // 64 bits wide, so that a sum of `int` weights does not overflow.
    std::int64_t total = 0;
    for (const auto& entry : choices) total += entry.weight;
    // An empty list is allowed and draws nothing. In {1,7000},{2,2000},{5,1000} the weights make
    // up 10000, the whole in ten-thousandths.
    if (choices.empty() || total == Rate::whole) return {};
    return concat("the weights sum to ", total, ", not to ", Rate::whole);
}

}  // namespace palace
