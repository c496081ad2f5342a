/*
 * Judges outfits and names what a subject looks for. Scoring by id finds the subject and passes it
 * to the main `score`, which adds up piece points and hidden bonuses and then counts stars. Pieces
 * and subjects are only read.
 */
#include "modules/fashion/FashionScoreData.h"

#include "common/table/TableStore.h"

namespace palace {

// A view of the subject's own list, so it must not outlive the subject. It is empty if that sex
// has no list.
std::span<const FashionId> FashionSubject::recommended(Sex sex) const {
    const auto* pieces = recommend.of(sex);
    return pieces ? std::span<const FashionId>(*pieces) : std::span<const FashionId>();
}

std::optional<int> FashionSubject::hiddenBonus(FashionId piece) const {
    const auto* bonus = entryFor(hide_add, piece);
    return bonus ? std::optional(bonus->points) : std::nullopt;
}

FashionScoreData::FashionScoreData(TableStore& tables)
    : features_(tables),
      ways_(tables),
      points_(tables),
      subjects_(tables),
      emptyTables_{&tables.table("fashion_reinforce_score"), &tables.table("fashion_steps_score")} {}

std::optional<std::string_view> FashionScoreData::featureName(FeatureId id, Sex player) const {
    return features_.value(forSex(player, &FashionFeature::female_name, &FashionFeature::male_name), id);
}

std::optional<std::string_view> FashionScoreData::nameOf(const ScoreKey& hint, Sex player) const {
    if (const auto* way = std::get_if<WayId>(&hint.id)) return ways_.value(&FashionWay::name, *way);
    // A key that is no style must hold a feature; `get` would throw for anything else.
    return featureName(std::get<FeatureId>(hint.id), player);
}

std::vector<std::string_view> FashionScoreData::hints(const FashionSubject& subject, Sex player) const {
    std::vector<std::string_view> names;
    for (const ScoreKey& hint : subject.score_key)
        if (const auto name = nameOf(hint, player)) names.push_back(*name);
    return names;
}

OutfitScore FashionScoreData::score(const FashionSubject& subject, const Outfit& outfit) const {
    // Fractions are kept until the end: two pieces worth 10.5 each make 21, where rounding each
    // one would make 20.
    Decimal sum;
    for (FashionId piece : outfit.pieces()) {
        if (const FashionBaseScore* own = points(piece))
            sum += weighted(own->init_features, subject.feature) + weighted(own->init_ways, subject.ways);
        // Stands outside the `if`, so a piece without a row of points can still earn its bonus.
        sum += subject.hiddenBonus(piece).value_or(0);
    }
    return {sum.floor(), subject.score_star.starsReached(sum.floor())};
}

std::optional<OutfitScore> FashionScoreData::score(SubjectId id, const Outfit& outfit) const {
    const FashionSubject* found = subject(id);
    return found ? std::optional(score(*found, outfit)) : std::nullopt;
}

}  // namespace palace
