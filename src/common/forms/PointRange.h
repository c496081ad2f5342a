// Two whole numbers joined by a comma, "100,199": the lowest and the highest of a range, both included. It is no brace
// list.
#pragma once

#include <string>
#include <string_view>

#include "common/Text.h"
#include "common/forms/Fields.h"

namespace palace {

struct PointRange {
    int lowest = 0;
    int highest = 0;

    static PointRange parse(std::string_view text) {
        const auto parts = split(text, ',');
        if (parts.size() != 2) reject("expected two numbers joined by a comma, found \"", text, '"');
        return {parseInteger<int>(parts[0]), parseInteger<int>(parts[1])};
    }

    bool holds(int points) const { return lowest <= points && points <= highest; }

    bool operator==(const PointRange&) const = default;
};

inline std::string flawOf(const PointRange& range) {
    return range.lowest <= range.highest ? ""
                                         : concat("the range from ", range.lowest, " to ", range.highest, " is empty");
}

}  // namespace palace
