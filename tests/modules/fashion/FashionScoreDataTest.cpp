/*
 * Checks how an outfit is scored against a subject, which hints a player sees and which rows are
 * reported. Scoring and hints run on a small wardrobe whose sums can be worked out by hand, while
 * the other tests read the shipped tables. A score weighs the feature and style points of the worn
 * pieces, adds the hidden bonuses, rounds once and turns the total into stars.
 */
#include "modules/fashion/FashionScoreData.h"
#include "support/Content.h"

namespace palace {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::string_view subjects = "fashion_score_score_base";
constexpr std::string_view points = "fashion_base_score";

/// Three pieces, and one subject that values feature 5 by 0.5 and style 1 by 2, with a hidden bonus for the body.
ContentFolder smallWardrobe() {
    // Only the two tables below are replaced. The names of features and styles still come from the
    // shipped content, and the hint test relies on that.
    ContentFolder folder = shippedContent();
    folder.put(tablePath(TableSet::English, points), tableText(points, R"(
        {id = 10001, init_ways = "{2,342},{1,256}", init_features = "{5,171}", init_star = "{101,300}"},
        {id = 10002, init_ways = "{34,684},{9,513}", init_features = "{5,299},{10,171}", init_star = ""},
        {id = 10022, init_ways = "{1,1425}", init_features = "", init_star = ""})"));
    folder.put(tablePath(TableSet::English, subjects), tableText(subjects, R"(
        {subject_id = 1, talk_id = 0, success_id = 0, failure_id = 0, feature = "{5,0.5}", ways = "{1,2}",
         hide_add = "{10006,300}", feature_df = "", ways_df = "", recommend = "", cost = "",
         score_star = "{1,597},{2,748},{3,1047}", score_key = "{2,34},{1,3}", subject = ""})"));
    return folder;
}

TEST(FashionScore, SumsWeightedPointsAndBonusesAndRoundsOnce) {
    TableStore tables(smallWardrobe());
    const FashionScoreData data(tables);
    const FashionId hair{10001}, pin{10002}, otherPin{10022}, body{10006};
    // The hair gives 171 * 0.5 + 256 * 2 = 597.5, as style 2 has no weight here. The pin adds 299
    // * 0.5 = 149.5, which makes 747; rounding each piece first would give 746. In the last case
    // the later pin displaces the other one, whose 1425 points in style 1 then count for nothing.
    const struct {
        std::string_view why;
        Outfit worn;
        OutfitScore score;
    } cases[] = {
        {"nothing worn", {}, {0, 0}},
        {"85.5 + 512, rounded down, just reaches a star", {hair}, {597, 1}},
        {"two halves make a point, and one short earns no star", {hair, pin}, {747, 1}},
        {"a piece without points still earns its bonus", {hair, pin, body}, {1047, 3}},
        {"a piece counts once", {hair, hair}, {597, 1}},
        {"only one piece of a type is worn", {otherPin, pin}, {149, 0}},
    };
    for (const auto& [why, worn, score] : cases) EXPECT_EQ(data.score(SubjectId{1}, worn), score) << why;
    // A subject without a row gives no score at all, which is not the same as a score of 0.
    EXPECT_FALSE(data.score(SubjectId{2}, {hair}));
}

TEST(FashionScore, HintsAreNamedForThePlayersSexAndNamelessOnesLeftOut) {
    TableStore tables(smallWardrobe());
    const FashionScoreData data(tables);
    // The key {2,34} names a style without a row, so it is skipped. Only {1,3} is left, a feature
    // whose name depends on the sex.
    EXPECT_THAT(data.hints(*data.subject(SubjectId{1}), Sex::Female), ElementsAre("Mature"));
    EXPECT_THAT(data.hints(*data.subject(SubjectId{1}), Sex::Male), ElementsAre("Calm"));
}

TEST(FashionScore, ReadsTheShippedSubjectsAsWritten) {
    const FashionScoreData data(shippedTables());
    EXPECT_THAT(data.hints(*data.subject(SubjectId{10002}), Sex::Female),
                ElementsAre("Childlike", "Lively", "Leisure"));
    EXPECT_EQ(data.subject(SubjectId{10004})->recommended(Sex::Female).front(), FashionId{10381});
    EXPECT_EQ(data.subject(SubjectId{10004})->recommended(Sex::Male).front(), FashionId{10211});
    EXPECT_EQ(data.featureName(FeatureId{520}, Sex::Male), "Magic ");
    EXPECT_EQ(data.way(WayId{26})->name, "Miao\u00a0");
    EXPECT_EQ(data.way(WayId{34}), nullptr);
    EXPECT_EQ(data.points(FashionId{10016}), nullptr);
}

TEST(FashionScore, RejectsAHintOfAnUnknownKindAndReportsOddWeights) {
    // An unknown hint kind stops the parse with an error, while the odd weights below do parse and
    // are flagged by flawOf.
    EXPECT_THAT(errorOf([] { parseForm<ScoreKeyList>("{3,1}"); }), HasSubstr("kind 1 or 2"));
    for (auto weights : {"{1,0.7}", "{1,3.5}", "{1,0}", "{1,1},{1,2}"})
        EXPECT_NE(flawOf(parseForm<ScoreWeightList<WayId>>(weights)), "") << weights;
}

TEST(FashionScore, ReportsRowsThatBreakTheRules) {
    // Several rules tie amounts to each other, so a change of 1 is enough to break them: 456 * 3/4
    // = 342 and 456 / 2 = 228, which makes 229 wrong. Likewise 285 * 7/4 = 498.75 is rounded down
    // to 498.
    expectFindings<FashionScoreData>({
        {points, "{5,456},{4,342},{3,228}", "{5,456},{4,342},{3,229}", "3/4 and 1/2"},
        {points, "{3,285},{8,498},{10,285},{13,285}", "{8,498},{3,285},{10,285},{13,285}", "1-3, 4-9"},
        {points, "{3,285},{8,498},{10,285},{13,285}", "{3,498},{8,498},{10,285},{13,285}", "7/4"},
        {points, "{101,525},{201,700},{301,350}", "{101,525},{201,525},{301,350}", "then another 2/3"},
        {subjects, "{5,1},{2,1},{10,0.5}", "{5,1},{2,1},{101,0.5}", "is of type 2"},
        {subjects, "{1,1},{1,4},{2,2}", "{1,1},{1,4},{1,4}", "hints at 3"},
        {subjects, "{10083,500},{10085,500},{10093,500}", "{10083,500},{10085,500},{10093,300}", "same bonus"},
        {subjects, "{1,10471,10474,10475}", "{1,10461,10474,10475}", "10461 is not of sex 1"},
        {subjects, "{1,1000},{2,2000},{3,3000}", "{1,10000},{2,20000},{3,30000}", "earns no star"},
    });
}

}  // namespace
}  // namespace palace
