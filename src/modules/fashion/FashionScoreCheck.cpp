// The rules that the points of the pieces and the scoring subjects obey.
#include <array>
#include <utility>

#include "common/table/Findings.h"
#include "modules/fashion/FashionScoreData.h"

namespace palace {
namespace {

/// A piece has one feature from each of four ranges of ids, in this order.
using FeatureRanges = std::array<CodeRange, 4>;
// The place of a range counts: the first feature in a list is held against the first range, and so
// on.
constexpr FeatureRanges scoredGroups{{{1, 3}, {4, 9}, {10, 11}, {12, 14}}};
constexpr FeatureRanges descriptiveFamilies{{{101, 103}, {201, 203}, {301, 303}, {501, 527}}};

// A subject that values fewer features and styles than this needs a hint at each of them.
constexpr std::size_t mostHints = 3;

// `equal` compares lengths as well, so a list with three or five features fails even if those
// present fit their ranges.
bool hasOneOfEach(const ScorePointList<FeatureId>& features, const FeatureRanges& ranges) {
    return std::ranges::equal(features, ranges, [](const auto& feature, CodeRange range) {
        return range.lowest <= raw(feature.id) && raw(feature.id) <= range.highest;
    });
}

/// Whether the list carries exactly these points, in whatever order.
bool carries(const ScorePointList<FeatureId>& features, std::array<int, 4> points) {
    // A permutation needs the same length and the same number of repeats: 40, 30, 30, 30 matches
    // 30, 30, 40, 30 but not 40, 40, 30, 30.
    return std::ranges::is_permutation(features, points, {}, &ScorePoints<FeatureId>::points);
}

bool stylePointsFit(const ScorePointList<WayId>& ways) {
    constexpr std::array firstPoints{342, 456, 570, 684, 712, 855, 1140, 1425};
    // The size test must come first, as `first` below may not be asked for more than the three
    // entries of `falling`.
    return !ways.empty() && ways.size() <= 3 && std::ranges::any_of(firstPoints, [&](int first) {
        // Integer division drops the fraction: 342 gives 342, 256 and 171, and 570 gives 570, 427
        // and 285. Multiplying before dividing matters, since 3 / 4 alone would be 0.
        const std::array falling{first, first * 3 / 4, first / 2};
        // The pattern is cut to the length of the list, so a piece with one style needs only the
        // first value, and one with two needs the first and the 3/4. The order must be falling.
        return std::ranges::equal(ways, std::span(falling).first(ways.size()), {}, &ScorePoints<WayId>::points);
    });
}

bool scoredPointsFit(const ScorePointList<FeatureId>& features) {
    return std::ranges::any_of(std::array{30, 171, 285, 342, 570}, [&](int base) {
        // Base 30 has a raised value of its own, as 7/4 of it would come to 52. The others round
        // down: 171 gives 299, 285 gives 498, 342 gives 598 and 570 gives 997.
        const int raised = base == 30 ? 42 : base * 7 / 4;
        return carries(features, {base, base, base, base}) || carries(features, {raised, base, base, base});
    });
}

bool descriptivePointsFit(const ScorePointList<FeatureId>& features) {
    return std::ranges::any_of(std::array{30, 300, 375, 450, 525, 600, 675}, [&](int base) {
        // Base 30 allows 40 for one feature, and with it 20 for another; base 375 allows 500 and
        // 250. The lowered value is accepted only together with the raised one, which keeps the
        // total at four times the base: 500 + 250 + 375 + 375 is 1500.
        const int raised = base * 4 / 3;
        return carries(features, {base, base, base, base}) || carries(features, {raised, base, base, base}) ||
               carries(features, {raised, base * 2 / 3, base, base});
    });
}

void checkPoints(const FashionBaseScore& piece, const FashionBaseScore* twin, Findings& findings) {
    findings.expect(stylePointsFit(piece.init_ways), piece.init_ways,
                    "up to three styles carry 342, 456, 570, 684, 712, 855, 1140 or 1425, then 3/4 and 1/2 of that");
    findings.expect(hasOneOfEach(piece.init_features, scoredGroups), piece.init_features,
                    "expected one feature each of 1-3, 4-9, 10-11 and 12-14, in this order");
    findings.expect(scoredPointsFit(piece.init_features), piece.init_features,
                    "all four carry 171, 285, 342 or 570, or one of them 7/4 of that; or 30, and one of them 42");
    findings.expect(hasOneOfEach(piece.init_star, descriptiveFamilies), piece.init_star,
                    "expected one feature each of 10x, 20x, 30x and 5xx, in this order");
    findings.expect(descriptivePointsFit(piece.init_star), piece.init_star,
                    "all four carry 30 or one of 300, 375, ... 675; one may carry 4/3 of that, and then another 2/3");
    // `twin` is null when the other sex's piece has no row, and then there is nothing to compare.
    findings.expect(!twin || (piece.init_ways == twin->init_ways && piece.init_features == twin->init_features &&
                              piece.init_star == twin->init_star),
                    piece, "must carry the same points as its twin ", twinOf(piece.id));
}

void checkHints(const FashionSubject& subject, Findings& findings) {
    // Features and styles go into one list of keys, because the subject's hints mix both kinds.
    ScoreKeyList valued;
    for (const auto& weight : subject.feature) valued.push_back({weight.id});
    for (const auto& weight : subject.ways) valued.push_back({weight.id});

    // Counts valued keys that are hinted at, not hints that are valued, so a hint written twice
    // counts once.
    const auto hinted = std::ranges::count_if(valued, [&](const ScoreKey& key) {
        return std::ranges::find(subject.score_key, key) != subject.score_key.end();
    });
    const std::size_t wanted = std::min(valued.size(), mostHints);
    // Both numbers must match. If a subject values five different keys, three hints are wanted: A,
    // A, B has the right size but finds only two keys, and A, B plus a key that isn't valued fails
    // in the same way.
    findings.expect(subject.score_key.size() == wanted && std::cmp_equal(hinted, wanted), subject.score_key,
                    "expected hints at ", wanted, " of the features and styles that the subject values");
}

void checkRecommendation(std::span<const FashionId> pieces, Sex sex, const FashionSubject& subject,
                         Findings& findings) {
    findings.expect(pieces.size() >= 3 && pieces.size() <= 5 && std::ranges::is_sorted(pieces), subject.recommend,
                    "each sex is recommended three to five pieces, in ascending order");
    for (FashionId piece : pieces)
        findings.expect(sexOf(piece) == sex, subject.recommend, "piece ", piece, " is not of sex ", sex);
}

}  // namespace

void FashionScoreData::check(Findings& findings) const {
    findings.expectOrdered(points_, &FashionBaseScore::id, std::less{}, "the pieces stand in the order of their ids");
    // Every row is checked against its twin, so a pair that differs is reported once for each of
    // the two pieces.
    for (const FashionBaseScore& piece : points_) checkPoints(piece, points(twinOf(piece.id)), findings);

    findings.expectOrdered(subjects_, &FashionSubject::subject_id, std::less{},
                           "the subjects stand in the order of their ids");
    for (const FashionSubject& subject : subjects_) checkSubject(subject, findings);

    // `score` never reads these tables, so a row in them would be left out of the points without a
    // sign.
    for (const ConfigTable* table : emptyTables_)
        if (table->rowCount() > 0) findings.add({table->placeOf(0), "enhancement and steps add nothing to a score"});
}

void FashionScoreData::checkSubject(const FashionSubject& subject, Findings& findings) const {
    // The three scripts have consecutive ids: talk 500 is followed by 501 for a success and 502
    // for a failure.
    findings.expectEqual(subject.success_id, stepped(subject.talk_id, 1), "it follows the subject's talk");
    findings.expectEqual(subject.failure_id, stepped(subject.talk_id, 2), "it follows the talk for a success");
    checkHints(subject, findings);

    for (const auto& weight : subject.feature)
        findings.expect(features_.value(&FashionFeature::type, weight.id) != FashionFeature::Type::Descriptive,
                        subject.feature, "feature ", weight.id, " is of type 2, which no subject values");
    // A twin missing from the list yields an empty optional, which equals no number, so even a
    // bonus of 0 has to be written for both.
    for (const auto& bonus : subject.hide_add)
        findings.expect(subject.hiddenBonus(twinOf(bonus.id)) == bonus.points, subject.hide_add, "the twin of piece ",
                        bonus.id, " must earn the same bonus");
    for (Sex sex : bothSexes) {
        checkRecommendation(subject.recommended(sex), sex, subject, findings);
        // Uses the same scoring as a real outfit, so a change to weights, bonuses or star limits
        // that puts the recommended pieces out of reach of a star shows up here.
        const OutfitScore earned = score(subject, subject.recommended(sex));
        findings.expect(earned.stars >= 1, subject.recommend, "the pieces for sex ", sex, " score ", earned.points,
                        ", which earns no star");
    }
}

}  // namespace palace
