/*
 * Pins down the small rules that content and rewards are computed with: exact decimals, lookups in
 * rows of bounds, payments from a bag and seeded random numbers. The tests share no state.
 */
#include "common/Bag.h"
#include "common/Bands.h"
#include "support/Content.h"

namespace palace {
namespace {

TEST(Decimal, StaysExactAndRoundsDownOnce) {
    EXPECT_EQ((Decimal::parse("0.29") * 100).floor(), 29);  // 28 in floating point
    // Rounding goes towards the lower number, not towards zero, which would give -62.
    EXPECT_EQ(Decimal::parse("-62.14").floor(), -63);
    EXPECT_EQ(Decimal::parse("-0.50").toString(), "-0.5");
    // A rate counts ten-thousandths, so 7300 is 0.73 and three times that is 2.19.
    EXPECT_EQ(Decimal(Rate{7300}) * 3, Decimal::parse("2.19"));
    EXPECT_EQ(Decimal(Percent{-5}).toString(), "-0.05");
    for (std::string_view text : {"", ".5", "5.", "1e3", "--1", "0.1234567", "1234567890"})
        EXPECT_THROW(Decimal::parse(text), ContentError) << text;
}

TEST(Bands, BoundsAreIncludedInRowsOfAnyOrder) {
    struct Band {
        int low;
        int high;
    };
    const Band bands[] = {{11, 20}, {1, 10}, {31, 40}};
    EXPECT_EQ(highestReached(bands, &Band::low, 0), nullptr);
    EXPECT_EQ(highestReached(bands, &Band::low, 11), &bands[0]);
    EXPECT_EQ(lowestCovering(bands, &Band::high, 10), &bands[1]);
    EXPECT_EQ(lowestCovering(bands, &Band::high, 41), nullptr);
    EXPECT_EQ(bandHolding(bands, &Band::low, &Band::high, 20), &bands[0]);
    EXPECT_EQ(bandHolding(bands, &Band::low, &Band::high, 25), nullptr);
    // Places count from 1, so place 3 is the row at index 2.
    EXPECT_EQ(rowAtPlace(bands, 3), &bands[2]);
    EXPECT_EQ(rowAtPlace(bands, 0), nullptr);
}

TEST(Bag, PaysOnlyWhatItCoversInFull) {
    Bag bag(items("{10000,100}"));
    // The two groups name one item and add up to 120 of the 100 held, though each alone could be
    // paid.
    EXPECT_EQ(bag.pay(items("{10000,60},{10000,60}")).refusal(), Refusal::NotEnoughItems);
    const auto exchange = bag.pay(items("{10000,60}"), items("{10001,1}"));
    EXPECT_TRUE(bag.apply(*exchange));
    // The first exchange left 40 of the 60 needed, so the same one fails now and changes neither
    // count.
    EXPECT_FALSE(bag.apply(*exchange));
    EXPECT_EQ(bag.count(ItemId{10000}), 40);
    EXPECT_EQ(bag.count(ItemId{10001}), 1);
}

TEST(SeededRandom, SpreadsEvenlyOverItsRange) {
    SeededRandom random(1);
    int counts[3] = {};
    for (int i = 0; i < 30'000; ++i) ++counts[random.between(5, 7) - 5];
    for (int count : counts) EXPECT_NEAR(count, 10'000, 300);
}

}  // namespace
}  // namespace palace
