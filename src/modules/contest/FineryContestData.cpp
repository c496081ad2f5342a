/*
 * Answers a contest's questions from its tables: the subjects, the judges who take part, what a
 * judge says to a score, and what the next purchase of flowers and eggs costs and brings. Nothing
 * here changes a player's state. buyPopularity only tests the bag and returns the row, leaving
 * payment and the count of purchases to the caller.
 */
#include "modules/contest/FineryContestData.h"

#include "common/Assets.h"
#include "common/Bands.h"
#include "common/Select.h"
#include "common/table/Findings.h"

namespace palace {
namespace {

constexpr std::array bandLimits{2000, 5000, 100000};
constexpr int judgeToNpc = 26000;

void checkJudge(const FashionMatchRater& judge, Findings& findings) {
    // Judge 10001 must have the NPC 36001 and, being odd, be a woman.
    findings.expectEqual(judge.npcId, stepped(StoryNpcId{raw(judge.id)}, judgeToNpc), "the id + ", judgeToNpc);
    findings.expectEqual(judge.sex, raw(judge.id) % 2 == 1 ? Sex::Female : Sex::Male, "women have the odd ids");
    // The comparison covers length and order too, so a missing, extra or misplaced band is
    // reported.
    findings.expect(std::ranges::equal(judge.normal.bands, bandLimits, {}, &JudgeBand::limit), judge.normal,
                    "expected three bands {limit,\"line\",\"line\"} with the limits 2000, 5000 and 100000");
}

}  // namespace

FineryContestData::FineryContestData(TableStore& tables)
    : pools_(tables), judges_(tables), answerRewards_(tables), purchases_(tables), rankRewards_(tables) {}

std::span<const SubjectId> FineryContestData::subjectPool(int pool) const {
    const FashionMatchSubject* row = rowAtPlace(pools_, pool);
    // The span views the row's own list, so it must not outlive the tables.
    return row ? std::span<const SubjectId>(row->subject) : std::span<const SubjectId>();
}

std::vector<const FashionMatchRater*> FineryContestData::panel() const {
    // Only the panel leaves the test row out; judge and reply still find it by its id.
    return selectRows(judges_, [](const FashionMatchRater& judge) { return judge.id != testJudge; });
}

std::optional<RichTextMarkup> FineryContestData::reply(JudgeId id, std::int64_t score, RandomSource& random) const {
    const FashionMatchRater* speaker = judge(id);
    // An unknown judge and a score outside the bands both end in a null band, and so in no reply.
    const JudgeBand* band = speaker ? speaker->normal.bandOf(score) : nullptr;
    return band ? std::optional(*drawAny(band->lines, random)) : std::nullopt;
}

Result<FashionMatchPopularityBuy> FineryContestData::buyPopularity(int purchasesMade, const Bag& bag) const {
    if (purchasesMade < 0) return Refusal::OutOfRange;
    // After 0 purchases this looks up place 1. Widening before the addition keeps the largest int
    // from overflowing. The lookup goes by position, and check requires the counts to run from 1
    // so that it agrees with purchase.
    const FashionMatchPopularityBuy* next = rowAtPlace(purchases_, std::int64_t{purchasesMade} + 1);
    if (!next) return Refusal::UsedUp;
    if (!bag.covers(next->cost)) return Refusal::NotEnoughItems;
    return *next;
}

void FineryContestData::check(Findings& findings) const {
    for (const FashionMatchSubject& pool : pools_)
        findings.expect(!pool.subject.empty(), pool.subject, "a pool needs subjects");
    for (const FashionMatchRater* judge : panel()) checkJudge(*judge, findings);

    findings.expectCounting(answerRewards_, &FashionMatchAnswerReward::type, 1);
    findings.expectCounting(purchases_, &FashionMatchPopularityBuy::count, 1);
    // The first purchase costs 20 Gold and the fourth 35.
    for (const FashionMatchPopularityBuy& row : purchases_)
        findings.expectEqual(row.cost, itemsOf(asset::gold, 15 + 5 * std::int64_t{row.count}),
                             "the n-th purchase costs 15 + 5 × n Gold");

    for (const FashionMatchRankReward& row : rankRewards_) {
        // Rank 1 has no place before it, and rank 0 is no place at all. Each other rank is
        // compared with its neighbour of the same type, which also exposes gaps.
        if (row.rank <= 1) continue;
        const FashionMatchRankReward* better = rankReward(row.type, row.rank - 1);
        findings.expect(better && Bag(better->reward).covers(row.reward), row,
                        "the place before must have a row, and pay at least as much");
    }
}

}  // namespace palace
