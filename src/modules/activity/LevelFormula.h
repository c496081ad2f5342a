// An amount that depends on the role level, such as "12*Lev-4" or "44/1000*Lev*Lev*Lev". It is computed in exact
// fractions: in floating point the second gives just under 44 at level 10, and the player would get 43.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/Codes.h"
#include "common/Rates.h"

namespace palace {

class LevelFormula {
public:
    /// In lowest terms, with a positive denominator.
    struct Value {
        std::int64_t numerator = 0;
        std::int64_t denominator = 1;

        bool operator==(const Value&) const = default;
    };

    /// Terms joined by '+' or '-', of factors joined by '*' or '/'; a factor is a whole number or "Lev".
    static LevelFormula parse(std::string_view text);

    /// Throws a `ContentError` on a division by zero, and on a number past 64 bits.
    Value valueAt(RoleLevel level) const;

    /// The value rounded down: what is granted.
    std::int64_t amountAt(RoleLevel level) const {
        const Value value = valueAt(level);
        return floorDivide(value.numerator, value.denominator);
    }

    bool operator==(const LevelFormula&) const = default;

private:
    struct Factor {
        char operation;  // the sign before it; '+' before the first
        bool isLevel;
        std::int64_t number;

        bool operator==(const Factor&) const = default;
    };

    std::vector<Factor> factors_;
};

/// What the check reports of a formula that fails or falls below zero at some level; empty if nothing.
std::string flawOf(const LevelFormula& formula);

}  // namespace palace
