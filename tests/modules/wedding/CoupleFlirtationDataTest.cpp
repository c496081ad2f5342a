/*
 * Checks how CoupleFlirtationData turns kiss totals, rub counts, points and positions into gains,
 * and which texts the two spouses then read. The fixture reads the shipped tables, so the expected
 * numbers hold for that content and change with it. The last test alters one table row at a time
 * and expects a finding that tells what no longer fits.
 */
#include "modules/wedding/CoupleFlirtationData.h"
#include "support/Content.h"

namespace palace {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr FlirtationId redElixir{10003};

class CoupleFlirtationDataTest : public testing::Test {
protected:
    CoupleFlirtationData data{shippedTables()};
};

std::vector<std::string> coloredRuns(const TextRuns& runs) {
    std::vector<std::string> texts;
    for (const TextRun& run : runs)
        if (run.kind == TextRun::Kind::Colored) texts.push_back(run.text);
    return texts;
}

TEST_F(CoupleFlirtationDataTest, ANumberFallsInTheHighestBandThatItReaches) {
    // A band runs from its own start up to the next one's: a kiss total of 199 still earns 40, and
    // 200 earns 50.
    for (auto [total, gain] : {std::pair{0, 5}, {199, 40}, {200, 50}}) EXPECT_EQ(data.kissBand(total)->joy, gain);
    for (auto [count, score] : {std::pair{899, 0}, {900, 10}, {20000, 100}})
        EXPECT_EQ(data.rubBand(count)->score, score);
    for (auto [points, stars] : {std::pair{0, 1}, {519, 4}, {520, 5}}) EXPECT_EQ(data.stars(points), stars);
    // A negative total reaches no band and gives a null pointer, so test the result before reading
    // joy.
    EXPECT_EQ(data.kissBand(-1), nullptr);
}

TEST_F(CoupleFlirtationDataTest, AKissGameScoresTheStepsHitOnSpotsThatDiffer) {
    EXPECT_EQ(data.kissTotal({1, 6, 18, 19}), 37);
    // The fixed seed makes both deals the same in each run, so the comparison of the two cannot
    // fail by chance.
    SeededRandom random(7);
    const auto spots = data.dealKissSpots(random);
    EXPECT_EQ(std::set(spots.begin(), spots.end()).size(), 18u);
    EXPECT_NE(spots, data.dealKissSpots(random));

    EXPECT_TRUE(data.mayPlay(FlirtationId::Kiss, 1));
    EXPECT_EQ(data.mayPlay(FlirtationId::Kiss, 2).refusal(), Refusal::UsedUp);
    EXPECT_EQ(data.mayPlay(redElixir, 0).refusal(), Refusal::Unknown);
}

TEST_F(CoupleFlirtationDataTest, ADistanceExactlyOnARadiusIsInsideIt) {
    const Bag bag(items("{51030,1}"));
    // An x of 3.7 lies on the inner radius and earns 30, while 3.71 is just beyond it and falls to
    // 15. The square of 1e300 is too large for a double, and that row must still end in the
    // outermost gain of 5.
    const struct {
        Sex spouse;
        double x, y;
        int gain;
    } cases[] = {
        {Sex::Female, 3.7, -84.6, 30},    {Sex::Female, 3.71, -84.6, 15}, {Sex::Female, -32.3, -132.6, 15},
        {Sex::Female, -32.3, -132.61, 5}, {Sex::Male, 0.3, -68.3, 30},    {Sex::Male, 1e300, 0, 5},
    };
    for (const auto& [spouse, x, y, gain] : cases)
        EXPECT_EQ(data.usePlaything(redElixir, spouse, x, y, bag)->gains, (FlirtationGains{gain, gain})) << x << y;
    EXPECT_EQ(data.usePlaything(FlirtationId{10004}, Sex::Male, 0, 0, bag).refusal(), Refusal::NotEnoughItems);
    EXPECT_THAT(errorOf([] { PointPair::parse("{1.5,2}"); }), HasSubstr("expected two points"));
    // The second point is the male one; the first would give -62.14.
    EXPECT_EQ(PointPair::parse("{-62.14,7},{0.0,-1.5}").male.x, Decimal(0));
    EXPECT_THAT(errorOf([] { PointPair::parse("{-62.145,7},{0.0,1.5}"); }), HasSubstr("at most 2 decimals"));
    EXPECT_THAT(errorOf([] { PointPair::parse("[1.5,2],{0.0,1.5}"); }), HasSubstr("expected '{'"));
}

TEST_F(CoupleFlirtationDataTest, EachReaderIsToldOfTheOther) {
    const auto joy = " Happiness is up by 30 points";
    const auto intimacy = " Intimacy is up by 15 points";
    const auto told = [&](FlirtationId id) { return *data.resultTexts(id, "Lan", "%s{newline}", {30, 15}); };
    // A name that looks like a placeholder and a mark must come out as one unbroken run, not be
    // read as part of the template.
    const auto odd = "%s{newline}";

    EXPECT_THAT(coloredRuns(told(redElixir).forActor), ElementsAre("Red Elixir", odd, odd, joy, intimacy));
    EXPECT_THAT(coloredRuns(told(redElixir).forSpouse), ElementsAre("Lan", "Red Elixir", joy, intimacy));
    EXPECT_THAT(coloredRuns(told(FlirtationId::Kiss).forSpouse), ElementsAre("Lan", "Lan", joy, intimacy));
    EXPECT_THAT(coloredRuns(told(FlirtationId::Rub).forActor), ElementsAre(odd, odd, joy, intimacy));
    EXPECT_THAT(coloredRuns(told(FlirtationId::Rub).forSpouse), ElementsAre("Lan", joy, intimacy));
    EXPECT_FALSE(data.resultTexts(FlirtationId{10007}, "Lan", "Wen", {}));
}

TEST(CoupleFlirtationRules, BrokenRowsAreReported) {
    expectFindings<CoupleFlirtationData>({
        {"flirtation_times", "{string,1c9afa,%s}", "them", "desc_self: expected 4 placeholders"},
        {"flirtation_plaything_pos", "id = 10006", "id = 10007", "id: this plaything has no row in"},
        {"flirtation_rub", "score = 20", "score = 25", "score: expected 20, found 25"},
        {"flirtation_point", "point = 0", "point = 1", "the lowest band starts at 0"},
    });
}

}  // namespace
}  // namespace palace
