/*
 * Parses a formula into a flat list of factors, each with the sign before it, and evaluates that
 * list from left to right. A running term collects products and quotients and joins the sum at the
 * next plus or minus, which gives multiplication its precedence without a tree. Arithmetic goes
 * through helpers that reject overflow and keep fractions reduced. The flaw check evaluates every
 * level up to the highest, so that a bad formula shows up before a player claims by it.
 */
#include "modules/activity/LevelFormula.h"

#include <limits>
#include <numeric>

#include "common/ContentError.h"

namespace palace {
namespace {

using Value = LevelFormula::Value;

/// The lowest number of 64 bits counts as too large, since it has no opposite.
std::int64_t fitting(bool overflowed, std::int64_t number) {
    // Reducing a fraction takes absolute values and may flip signs, and neither works on that
    // number.
    if (overflowed || number == std::numeric_limits<std::int64_t>::min()) reject("the formula's value is too large");
    return number;
}

std::int64_t times(std::int64_t a, std::int64_t b) {
    std::int64_t product = 0;
    const bool overflowed = __builtin_mul_overflow(a, b, &product);
    return fitting(overflowed, product);
}

std::int64_t plus(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    const bool overflowed = __builtin_add_overflow(a, b, &sum);
    return fitting(overflowed, sum);
}

Value reduced(std::int64_t numerator, std::int64_t denominator) {
    if (denominator == 0) reject("the formula divides by zero");
    // The divisor takes the denominator's sign, which moves a minus to the numerator: 3/-6 is
    // divided by -3 and becomes -1/2. Zero over anything becomes 0/1.
    const std::int64_t divisor = std::gcd(numerator, denominator) * (denominator < 0 ? -1 : 1);
    return {numerator / divisor, denominator / divisor};
}

Value added(Value a, Value b) {
    return reduced(plus(times(a.numerator, b.denominator), times(b.numerator, a.denominator)),
                   times(a.denominator, b.denominator));
}

}  // namespace

LevelFormula LevelFormula::parse(std::string_view text) {
    LevelFormula formula;
    // The implied plus lets the first word take the same path as the rest: "12*Lev-4" gives +12,
    // *Lev and -4.
    for (char operation = '+';;) {
        const std::string_view word = text.substr(0, text.find_first_of("+-*/"));
        const auto number = toInteger(word);
        if (word != "Lev" && !number) reject("expected a whole number or Lev, found \"", word, '"');
        // Only a literal zero can be caught here; a division by Lev is judged when the level is
        // known.
        if (operation == '/' && number == 0) reject("the formula divides by zero");
        formula.factors_.push_back({operation, !number, number.value_or(0)});
        if (word.size() == text.size()) return formula;
        operation = text[word.size()];
        text.remove_prefix(word.size() + 1);
    }
}

Value LevelFormula::valueAt(RoleLevel level) const {
    Value sum;
    Value term;
    for (const Factor& factor : factors_) {
        const std::int64_t number = factor.isLevel ? level : factor.number;
        if (factor.operation == '*') {
            term = reduced(times(term.numerator, number), term.denominator);
        } else if (factor.operation == '/') {
            // Exact at each step: 44/1000*Lev*Lev*Lev at level 10 goes 11/250, 11/25, 22/5, 44.
            term = reduced(term.numerator, times(term.denominator, number));
        } else {
            sum = added(sum, term);
            // The minus goes into the new term, so later factors multiply a negative number and
            // the sum only ever adds. For "12*Lev-4" at level 10 the sum takes 120 and the term
            // becomes -4.
            term = {factor.operation == '-' ? -number : number};
        }
    }
    // The last term has no sign after it to push it into the sum; here 120 and -4 make 116.
    return added(sum, term);
}

std::string flawOf(const LevelFormula& formula) {
    for (RoleLevel level = 1; level <= highestRoleLevel; ++level) {
        try {
            // The denominator is positive, so the numerator alone carries the sign.
            if (formula.valueAt(level).numerator < 0) return concat("the value is below zero at level ", level);
        } catch (const ContentError& error) {
            return concat(error.problem(), " at level ", level);
        }
    }
    return {};
}

}  // namespace palace
