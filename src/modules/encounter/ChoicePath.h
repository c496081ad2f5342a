// The right answer of an encounter. "{2,21,212}" is option 2, then option 1, then option 2: each number is the one
// before it with the next option appended, and is also the label of that branch in the encounter's talk.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace palace {

struct ChoicePath {
    static constexpr int mostChoices = 3;
    static constexpr int mostOptions = 3;

    std::vector<int> options;  // none for an event that asks nothing

    static ChoicePath parse(std::string_view text);

    /// Whether the picks of a talk begin with this path.
    bool isMetBy(std::span<const int> picks) const;
};

}  // namespace palace
