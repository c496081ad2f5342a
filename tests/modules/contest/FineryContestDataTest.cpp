/*
 * Checks how a judge's cell text becomes bands of lines, and how the contest data uses them to
 * answer a score. Parsing is tested on small texts first, then replies, popularity purchases,
 * subject pools and rewards on the shipped tables. Random choices come from a scripted list of
 * numbers, so the line a judge picks is known beforehand. The closing test damages single rows and
 * expects a finding for each.
 */
#include "common/Assets.h"
#include "modules/contest/FineryContestData.h"
#include "support/Content.h"

namespace palace {
namespace {

// Each band has an upper limit and two lines. The text is uneven on purpose for the parser: commas
// inside a quoted line, a curly opening quote closed by a straight one, and a space before a
// separating comma.
constexpr std::string_view threeBands =
    R"({20,"Sorry, Sire.{faceanim,/a22}{faceanim,/a07}","b"},{50,”It’s fair.","d"} ,{100,"","f"})";

TEST(JudgeLines, ALineKeepsItsCommasAndMarksAndLosesItsQuotes) {
    const auto bands = JudgeLineBands::parse(threeBands).bands;
    ASSERT_EQ(bands.size(), 3u);
    EXPECT_EQ(bands[0].lines[0].source, "Sorry, Sire.{faceanim,/a22}{faceanim,/a07}");
    EXPECT_EQ(bands[1].lines[0].source, "It’s fair.");
    EXPECT_EQ(bands[2].lines[1].source, "f");
}

TEST(JudgeLines, ABandRunsUpToItsLimitAndTheLastOneBeyond) {
    const auto lines = JudgeLineBands::parse(threeBands);
    // A value belongs to the first band whose limit is not below it: 20 stays in the band of 20,
    // 21 moves to that of 50, and 101 falls back to the last band.
    for (const auto& [value, limit] : {std::pair{0, 20}, {20, 20}, {21, 50}, {100, 100}, {101, 100}})
        EXPECT_EQ(lines.bandOf(value)->limit, limit) << value;
    // There is no such fallback below zero.
    EXPECT_EQ(lines.bandOf(-1), nullptr);
}

TEST(JudgeLines, ATextThatBreaksTheFormHasNoBands) {
    // parse() does not throw on a bad text; it returns a result in which even 0 finds no band. A
    // single well-formed band is refused too, because three are expected.
    for (auto text : {"", "Test", "{1", R"({,"a","b"})", R"({-1,"a","b"})", R"({1,"a"})", R"({1,"a","b})",
                      R"({1,"a","b","c"})", R"({1,"a","b"},{2)", R"({99999999999999999999,"a","b"})"})
        EXPECT_EQ(JudgeLineBands::parse(text).bandOf(0), nullptr) << text;
}

TEST(JudgeLines, ASingleLineLosesOnlyAWholePairOfQuotes) {
    // A lone quote mark stays, as one character cannot be both ends of a pair, while two marks
    // alone leave an empty line.
    for (const auto& [cell, line] :
         {std::pair{"\"Bravo\"", "Bravo"}, {"Bravo", "Bravo"}, {"\"Bravo", "\"Bravo"}, {"\"", "\""}, {"\"\"", ""}})
        EXPECT_EQ(JudgeLine::parse(cell).text, line);
}

class FineryContestTest : public testing::Test {
protected:
    FineryContestData data{shippedTables()};
};

TEST_F(FineryContestTest, AJudgeRepliesWithEitherLineOfTheScoresBand) {
    // The two numbers are used in order: 0 picks the first line and 1 the second. Both scores,
    // 2001 and 5000, lie in the judge's second band.
    ScriptedRandom random{0, 1};
    const JudgeId judge{10003};
    const JudgeBand& middle = data.judge(judge)->normal.bands.at(1);
    EXPECT_EQ(data.reply(judge, 2001, random)->source, middle.lines[0].source);
    EXPECT_EQ(data.reply(judge, 5000, random)->source, middle.lines[1].source);
    EXPECT_FALSE(data.reply(JudgeId{10008}, 5000, random));
}

TEST_F(FineryContestTest, TheTestRowLoadsButTakesNoPart) {
    ScriptedRandom random{};
    EXPECT_EQ(data.judge(FineryContestData::testJudge)->badly.text, "Test Test");
    EXPECT_FALSE(data.reply(FineryContestData::testJudge, 0, random));
    EXPECT_EQ(data.panel().size(), 6u);
}

TEST_F(FineryContestTest, EachPurchaseCostsMoreUntilNoneIsLeft) {
    // The first argument counts purchases already made, and purchase n costs 15 + 5n gold. The
    // first costs 20 and the 26th costs 145, exactly what the bag holds; the 27th would cost 150
    // and is refused.
    const Bag bag{{asset::gold, 145}};
    EXPECT_EQ(data.buyPopularity(0, bag)->cost, items("{10001,20}"));
    EXPECT_EQ(data.buyPopularity(25, bag)->flower_count, 5);
    EXPECT_EQ(data.buyPopularity(26, bag).refusal(), Refusal::NotEnoughItems);
    EXPECT_EQ(data.buyPopularity(197, bag).refusal(), Refusal::UsedUp);
    EXPECT_EQ(data.buyPopularity(-1, bag).refusal(), Refusal::OutOfRange);
}

TEST_F(FineryContestTest, FindsPoolsByPositionAndRewardsByTypeAndRank) {
    EXPECT_EQ(data.subjectPool(2).front(), SubjectId{51001});
    EXPECT_TRUE(data.subjectPool(0).empty());
    EXPECT_EQ(data.answerReward(2)->reward, items("{10023,5}"));
    EXPECT_EQ(data.rankReward(1, 11)->reward, items("{10023,60},{51009,4}"));
    // Rank 0 has a row under type 3 but none under type 1, so a rank means something only together
    // with its type.
    EXPECT_EQ(data.rankReward(3, 0)->reward, items("{10023,30},{51009,1}"));
    EXPECT_EQ(data.rankReward(1, 0), nullptr);
}

TEST(FineryContestCheck, ReportsRowsThatBreakTheRules) {
    expectFindings<FineryContestData>({
        {"fashion_match_rater", "{5000,", "{5000;", "expected three bands"},
        {"fashion_match_rater", "npcId = 36002", "npcId = 36003", "expected 36002"},
        {"fashion_match_popularity_buy", "{10001,145}", "{10001,150}", "15 + 5"},
        {"fashion_match_rank_reward", "{10023,90}", "{10023,110}", "pay at least as much"},
    });
}

}  // namespace
}  // namespace palace
