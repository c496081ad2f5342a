// The lists from which a finery score is made: a piece's points, and a subject's multipliers, hints and bonuses.
#pragma once

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "common/forms/BraceList.h"

namespace palace {

PALACE_ID(FeatureId)
PALACE_ID(WayId)  // a style

/// "{5,342}": the points that go with a feature, a style or a piece.
template <class Key>
struct ScorePoints {
    Key id{};
    int points = 0;

    bool operator==(const ScorePoints&) const = default;
    PALACE_FIELDS(id, points)
};

/// "{10,0.5}": how much a subject values a feature or a style.
template <class Key>
struct ScoreWeight {
    Key id{};
    Decimal multiplier;

    bool operator==(const ScoreWeight&) const = default;
    PALACE_FIELDS(id, multiplier)
};

/// "{1,14}" hints at feature 14, and "{2,3}" at style 3.
struct ScoreKey {
    std::variant<FeatureId, WayId> id;

    static ScoreKey read(BraceReader& reader);
    bool operator==(const ScoreKey&) const = default;
    PALACE_FIELDS(id)
};

template <class Key>
using ScorePointList = std::vector<ScorePoints<Key>>;
template <class Key>
using ScoreWeightList = std::vector<ScoreWeight<Key>>;
using ScoreKeyList = std::vector<ScoreKey>;
using HiddenBonusList = ScorePointList<FashionId>;

/// The entry of a list of points or weights that names an id; null if none does.
template <class Entry>
const Entry* entryFor(const std::vector<Entry>& list, decltype(Entry::id) id) {
    const auto found = std::ranges::find(list, id, &Entry::id);
    return found == list.end() ? nullptr : &*found;
}

/// The sum of the points that the weights value, each times its multiplier.
template <class Key>
Decimal weighted(const ScorePointList<Key>& points, const ScoreWeightList<Key>& weights) {
    Decimal sum;
    for (const auto& entry : points)
        if (const auto* weight = entryFor(weights, entry.id)) sum += weight->multiplier * entry.points;
    return sum;
}

template <class Key>
std::string flawOf(const ScorePoints<Key>& entry) {
    return entry.points > 0 ? "" : "points are positive";
}

template <class Key>
std::string flawOf(const ScoreWeightList<Key>& weights) {
    for (const auto& weight : weights) {
        const Decimal halves = weight.multiplier * 2;
        if (halves != halves.floor() || halves < 1 || halves > 6) return "a multiplier is 0.5, 1, 1.5, 2, 2.5 or 3";
        if (entryFor(weights, weight.id) != &weight) return concat(weight.id, " is weighted twice");
    }
    return {};
}

}  // namespace palace
