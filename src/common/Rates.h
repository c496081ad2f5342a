// Chances, shares and discounts as the tables write them: whole ten-thousandths or whole percents.
#pragma once

#include <compare>
#include <cstdint>

namespace palace {

/// Division that rounds down, also below zero. The divisor is positive.
constexpr std::int64_t floorDivide(std::int64_t dividend, std::int64_t divisor) {
    return dividend / divisor - (dividend % divisor < 0 ? 1 : 0);
}

template <int Whole>
struct Share {
    static constexpr int whole = Whole;

    int parts = 0;

    /// This share of an amount, rounded down.
    constexpr std::int64_t of(std::int64_t amount) const {
        return amount / whole * parts + floorDivide(amount % whole * parts, whole);
    }
    constexpr double fraction() const { return static_cast<double>(parts) / whole; }

    auto operator<=>(const Share&) const = default;
};

using Rate = Share<10000>;
using Percent = Share<100>;

}  // namespace palace
