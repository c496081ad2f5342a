/*
 * Checks the formulas that turn a role's level into an amount. parse() reads numbers, Lev and the
 * four operators, valueAt() gives an exact fraction, and amountAt() rounds it down at the end.
 * Text that is no formula fails in parse(), while trouble that shows at some level is reported by
 * flawOf() with that level.
 */
#include "modules/activity/LevelFormula.h"
#include "support/Content.h"

namespace palace {
namespace {

using testing::HasSubstr;

TEST(LevelFormula, IsExactAndRoundedDownOnce) {
    // At level 13, 175/10000*Lev*Lev*Lev is 384475/10000 = 15379/400 = 38.4475, so the amount is
    // 38. 1/3+Lev/3 at level 2 must give 1, where rounding each term would give 0. 10-2-Lev/2/2 is
    // read from the left: 8 - 0.5 = 15/2, so 7.
    const struct {
        std::string_view formula;
        RoleLevel level;
        LevelFormula::Value value;
        std::int64_t amount;
    } cases[] = {
        {"0", 50, {0, 1}, 0},
        {"12*Lev-4", 7, {80, 1}, 80},
        {"175/10000*Lev*Lev*Lev", 13, {15379, 400}, 38},
        {"44/1000*Lev*Lev*Lev", 10, {44, 1}, 44},
        {"265/10000*Lev*Lev*Lev", 60, {5724, 1}, 5724},
        {"1/3+Lev/3", 2, {1, 1}, 1},
        {"10-2-Lev/2/2", 2, {15, 2}, 7},
    };
    for (const auto& [text, level, value, amount] : cases) {
        EXPECT_EQ(LevelFormula::parse(text).valueAt(level), value) << text;
        EXPECT_EQ(LevelFormula::parse(text).amountAt(level), amount) << text;
    }
}

TEST(LevelFormula, RejectsWhatIsNoFormula) {
    // There is no leading minus, space, decimal point, bracket or implied product, and Lev must be
    // spelled exactly so. The last number does not fit in 64 bits.
    for (auto text : {"", "-4", "4-", "2*-Lev", "2 * Lev", "1.5", "(Lev)", "lev", "2Lev", "99999999999999999999"})
        EXPECT_THAT(errorOf([&] { LevelFormula::parse(text); }), HasSubstr("expected")) << text;
}

TEST(LevelFormula, DivisionByZeroAndOverflowAreErrors) {
    // A constant zero divisor is found while parsing, but 1/Lev fails when it is worked out for
    // level 0.
    EXPECT_THAT(errorOf([] { LevelFormula::parse("Lev/0"); }), HasSubstr("divides by zero"));
    EXPECT_THAT(errorOf([] { LevelFormula::parse("1/Lev").valueAt(0); }), HasSubstr("divides by zero"));
    // This is the largest signed 64-bit number, so level 1 fits and level 2 does not. In the next
    // case level 1 gives the lowest 64-bit number, which counts as too large as well. 100-Lev may
    // reach 0 at level 100, but not -1 at 101.
    EXPECT_THAT(flawOf(LevelFormula::parse("9223372036854775807*Lev")), HasSubstr("too large at level 2"));
    EXPECT_THAT(flawOf(LevelFormula::parse("0-9223372036854775807-Lev")), HasSubstr("too large at level 1"));
    EXPECT_THAT(flawOf(LevelFormula::parse("100-Lev")), HasSubstr("below zero at level 101"));
}

}  // namespace
}  // namespace palace
