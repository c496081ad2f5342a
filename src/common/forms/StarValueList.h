// One value for each of three stars, "{1,3600},{2,5400},{3,7200}": a score needed, or a payment.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace palace {

class StarValueList {
public:
    static constexpr int mostStars = 3;

    /// The empty text holds no values; any other holds the stars 1, 2 and 3 in order.
    static StarValueList parse(std::string_view text);

    std::optional<std::int64_t> valueOf(int star) const;

    /// How many stars a score earns where the values are thresholds. Reaching one is enough.
    int starsReached(std::int64_t score) const;

    bool empty() const { return values_.empty(); }

    friend std::string flawOf(const StarValueList& list);

private:
    std::vector<std::int64_t> values_;
};

}  // namespace palace
