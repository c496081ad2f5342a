// An exact decimal number, for the weights and growth rates that tables write as "0.86".
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/Rates.h"

namespace palace {

/// Holds six places after the point, so sums and whole multiples never round.
class Decimal {
public:
    constexpr Decimal() = default;
    constexpr Decimal(std::int64_t whole) : millionths_(whole * one) {}

    /// A share as the number that it stands for: `Rate{7300}` is 0.73.
    template <int Whole>
        requires(1'000'000 % Whole == 0)
    constexpr explicit Decimal(Share<Whole> share) : millionths_(share.parts * (one / Whole)) {}

    /// Reads an optional minus sign, up to nine digits, and optionally a point with up to six more.
    static Decimal parse(std::string_view text);

    constexpr std::int64_t floor() const { return floorDivide(millionths_, one); }
    constexpr double toDouble() const { return static_cast<double>(millionths_) / one; }

    /// As a table writes it, with at least one digit after the point.
    std::string toString() const;

    constexpr Decimal& operator+=(Decimal other) { return *this = *this + other; }
    friend constexpr Decimal operator+(Decimal a, Decimal b) { return scaled(a.millionths_ + b.millionths_); }
    friend constexpr Decimal operator-(Decimal a, Decimal b) { return scaled(a.millionths_ - b.millionths_); }
    friend constexpr Decimal operator*(Decimal a, std::int64_t times) { return scaled(a.millionths_ * times); }
    auto operator<=>(const Decimal&) const = default;

private:
    static constexpr std::int64_t one = 1'000'000;

    static constexpr Decimal scaled(std::int64_t millionths) {
        Decimal result;
        result.millionths_ = millionths;
        return result;
    }

    std::int64_t millionths_ = 0;
};

}  // namespace palace
