// How an outfit is judged. Pieces carry points for features and styles; a subject says which of them it values, and
// what score earns a star.
#pragma once

#include <span>

#include "common/forms/ItemCountList.h"
#include "common/forms/SexGroupList.h"
#include "common/forms/StarValueList.h"
#include "common/table/Rows.h"
#include "modules/fashion/Outfit.h"
#include "modules/fashion/ScoreLists.h"

namespace palace {

struct FashionFeature {
    static constexpr std::string_view table = "fashion_features";

    /// Subjects value features of the first type only.
    enum class Type { Scored = 1, Descriptive = 2 };
    friend constexpr CodeRange codeRange(Type) { return {1, 2}; }

    FeatureId id;
    Type type;
    std::string_view male_name;
    std::string_view female_name;

    static constexpr auto defines = &FashionFeature::id;
    PALACE_COLUMNS(id, type, male_name, female_name)
};

struct FashionWay {
    static constexpr std::string_view table = "fashion_ways";

    WayId id;
    std::string_view name;

    static constexpr auto defines = &FashionWay::id;
    PALACE_COLUMNS(id, name)
};

/// The points of one piece.
struct FashionBaseScore {
    static constexpr std::string_view table = "fashion_base_score";

    FashionId id;
    ScorePointList<WayId> init_ways;
    ScorePointList<FeatureId> init_features;  // of type 1
    ScorePointList<FeatureId> init_star;      // of type 2

    PALACE_COLUMNS(id, init_ways, init_features, init_star)
};

struct FashionSubject {
    static constexpr std::string_view table = "fashion_score_score_base";

    SubjectId subject_id;
    TalkId talk_id;  // the three scripts belong to the game on top
    TalkId success_id;
    TalkId failure_id;
    ScoreWeightList<FeatureId> feature;
    ScoreWeightList<WayId> ways;
    HiddenBonusList hide_add;
    std::string_view feature_df;  // this, the next and `subject` are empty, and mean nothing here
    std::string_view ways_df;
    SexGroupList<BraceGroup<FashionId>> recommend;
    ItemCountList cost;
    StarValueList score_star;
    ScoreKeyList score_key;
    std::string_view subject;

    std::span<const FashionId> recommended(Sex sex) const;
    std::optional<int> hiddenBonus(FashionId piece) const;

    static constexpr auto defines = &FashionSubject::subject_id;
    PALACE_COLUMNS(subject_id, talk_id, success_id, failure_id, feature, ways, hide_add, feature_df, ways_df, recommend,
                   cost, score_star, score_key, subject)
};

struct OutfitScore {
    std::int64_t points = 0;
    int stars = 0;

    bool operator==(const OutfitScore&) const = default;
};

class FashionScoreData {
public:
    explicit FashionScoreData(TableStore& tables);

    const FashionFeature* feature(FeatureId id) const { return features_.find(id); }
    std::optional<std::string_view> featureName(FeatureId id, Sex player) const;
    const FashionWay* way(WayId id) const { return ways_.find(id); }

    /// Null for a piece that carries no points.
    const FashionBaseScore* points(FashionId piece) const { return points_.find(piece); }

    const FashionSubject* subject(SubjectId id) const { return subjects_.find(id); }

    /// The names of the subject's hints, in written order. A hint without a name is left out.
    std::vector<std::string_view> hints(const FashionSubject& subject, Sex player) const;

    /// The pieces' feature and style points times the subject's multipliers, plus their hidden bonuses, rounded down.
    OutfitScore score(const FashionSubject& subject, const Outfit& outfit) const;
    std::optional<OutfitScore> score(SubjectId id, const Outfit& outfit) const;

    void check(Findings& findings) const;

private:
    std::optional<std::string_view> nameOf(const ScoreKey& hint, Sex player) const;
    void checkSubject(const FashionSubject& subject, Findings& findings) const;

    Rows<FashionFeature, &FashionFeature::id> features_;
    Rows<FashionWay, &FashionWay::id> ways_;
    Rows<FashionBaseScore, &FashionBaseScore::id> points_;
    Rows<FashionSubject, &FashionSubject::subject_id> subjects_;
    const ConfigTable* emptyTables_[2];
};

}  // namespace palace
