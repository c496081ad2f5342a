// The Finery Contest that His Majesty holds: its subjects and judges, the flowers and eggs of its vote, and its
// rewards. Its six talks are scripts, and are found with the story's.
#pragma once

#include <span>

#include "common/Bag.h"
#include "common/Random.h"
#include "common/forms/CsvIdList.h"
#include "common/table/Rows.h"
#include "modules/contest/JudgeLines.h"

namespace palace {

PALACE_ID(JudgeId)

/// One pool of subjects. Its position identifies it.
struct FashionMatchSubject {
    static constexpr std::string_view table = "fashion_match_subject";

    CsvIdList<SubjectId> subject;

    PALACE_COLUMNS(subject)
};

/// A judge.
struct FashionMatchRater {
    static constexpr std::string_view table = "fashion_match_rater";

    JudgeId id;
    StoryNpcId npcId;
    Sex sex;
    JudgeLine unchecked;    // until the player picks the judge
    JudgeLine choose;       // on being picked
    JudgeLine excellent;    // on a player's dress that does well
    JudgeLine badly;        // on one that does poorly
    JudgeLineBands normal;  // on His Majesty's score for the judge's own finery
    JudgeLine best;         // on being named best judge

    static constexpr auto defines = &FashionMatchRater::id;
    PALACE_COLUMNS(id, npcId, sex, unchecked, choose, excellent, badly, normal, best)
};

struct FashionMatchAnswerReward {
    static constexpr std::string_view table = "fashion_match_answer_reward";

    int type;
    int flower_count;
    int egg_count;
    ItemCountList reward;

    PALACE_COLUMNS(type, flower_count, egg_count, reward)
};

struct FashionMatchPopularityBuy {
    static constexpr std::string_view table = "fashion_match_popularity_buy";

    int count;  // the ordinal of the purchase
    ItemCountList cost;
    int flower_count;
    int egg_count;

    PALACE_COLUMNS(count, cost, flower_count, egg_count)
};

struct FashionMatchRankReward {
    static constexpr std::string_view table = "fashion_match_rank_reward";

    int type;
    int rank;  // 0 for taking part without a place
    ItemCountList reward;

    PALACE_COLUMNS(type, rank, reward)
};

class FineryContestData {
public:
    /// The row of placeholder lines that follows the judges. It takes no part in a contest.
    static constexpr JudgeId testJudge{10007};

    explicit FineryContestData(TableStore& tables);

    /// Pool 1 or 2; empty for any other.
    std::span<const SubjectId> subjectPool(int pool) const;

    const FashionMatchRater* judge(JudgeId id) const { return judges_.find(id); }

    /// The six who take part.
    std::vector<const FashionMatchRater*> panel() const;

    /// Either line of the band that holds the score.
    std::optional<RichTextMarkup> reply(JudgeId id, std::int64_t score, RandomSource& random) const;

    const FashionMatchAnswerReward* answerReward(int type) const { return answerRewards_.find(type); }

    /// The n-th purchase of flowers and eggs, from 1.
    const FashionMatchPopularityBuy* purchase(int ordinal) const { return purchases_.find(ordinal); }
    Result<FashionMatchPopularityBuy> buyPopularity(int purchasesMade, const Bag& bag) const;

    const FashionMatchRankReward* rankReward(int type, int rank) const { return rankRewards_.find(type, rank); }

    void check(Findings& findings) const;

private:
    Rows<FashionMatchSubject> pools_;
    Rows<FashionMatchRater, &FashionMatchRater::id> judges_;
    Rows<FashionMatchAnswerReward, &FashionMatchAnswerReward::type> answerRewards_;
    Rows<FashionMatchPopularityBuy, &FashionMatchPopularityBuy::count> purchases_;
    Rows<FashionMatchRankReward, &FashionMatchRankReward::type, &FashionMatchRankReward::rank> rankRewards_;
};

}  // namespace palace
