/*
 * Parses an answer from its branch labels into plain option numbers, and compares it with a
 * player's picks.
 */
#include "modules/encounter/ChoicePath.h"

#include <algorithm>

#include "common/forms/BraceList.h"

namespace palace {

ChoicePath ChoicePath::parse(std::string_view text) {
    const auto numbers = BraceGroup<int>::parse(text);
    if (numbers.size() > mostChoices) reject("an answer has at most ", mostChoices, " choices");

    ChoicePath path;
    int branch = 0;
    for (const int number : numbers) {
        // For "{2,21,212}" the allowed ranges are 1 to 3, then 21 to 23, then 211 to 213; the last
        // digits give options 2, 1, 2.
        const int lowest = 10 * branch + 1;
        const int highest = 10 * branch + mostOptions;
        if (number < lowest || number > highest) reject("expected ", lowest, " to ", highest, ", found ", number);
        path.options.push_back(number % 10);
        branch = number;
    }
    return path;
}

bool ChoicePath::isMetBy(std::span<const int> picks) const {
    // Further picks after the path are ignored, too few picks fail, and an empty path is met by
    // any picks.
    return std::ranges::mismatch(options, picks).in1 == options.end();
}

}  // namespace palace
