/*
 * Reads one value for each star and answers by star or by score. The star numbers are checked
 * against their positions and then dropped, so the value of star n lies at index n - 1.
 */
#include "common/forms/StarValueList.h"

#include <algorithm>
#include <functional>

#include "common/forms/BraceList.h"

namespace palace {
namespace {

struct StarValue {
    int star;
    std::int64_t value;

    PALACE_FIELDS(star, value)
};

}  // namespace

StarValueList StarValueList::parse(std::string_view text) {
    StarValueList list;
    for (const auto& [star, value] : parseBraceItems<StarValue>(text)) {
        list.values_.push_back(value);
        // The value is already stored, so the size is the star expected: {1,5},{3,9} fails at its
        // second group.
        if (star != std::ssize(list.values_)) reject("expected star ", list.values_.size(), ", found star ", star);
    }
    if (!list.empty() && list.values_.size() != mostStars)
        reject("expected ", mostStars, " stars, found ", list.values_.size());
    return list;
}

std::optional<std::int64_t> StarValueList::valueOf(int star) const {
    if (star < 1 || star > std::ssize(values_)) return std::nullopt;
    return values_[star - 1];
}

int StarValueList::starsReached(std::int64_t score) const {
    // With 3600, 5400 and 7200, a score of 5400 reaches two stars.
    return static_cast<int>(std::ranges::count_if(values_, [score](std::int64_t needed) { return score >= needed; }));
}

std::string flawOf(const StarValueList& list) {
    // Equal neighbours count as a flaw too; an empty list has none.
    const bool rising = std::ranges::adjacent_find(list.values_, std::greater_equal{}) == list.values_.end();
    return rising ? "" : "the values do not rise with the star";
}

}  // namespace palace
