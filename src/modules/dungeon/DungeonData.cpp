/*
 * Answers for the adventure stages of three modes, each kept in its own table, through one set of
 * methods. The lookups stage and battleStage pick the table by mode, and enter and clear go
 * through them, while chapterCount asks chapterTitle, which asks stagesOf. No progress is kept
 * here: the caller passes in the attempts, the stars and the bag, and books the exchange or the
 * pay that comes back. The check tests the numbering of the stages first and then the rules of
 * each mode.
 */
#include "modules/dungeon/DungeonData.h"

#include "common/table/Findings.h"

namespace palace {
namespace {

/// The stages of a table stand in the order of their ids, without gaps, and a chapter has one title.
template <class Stages>
void checkNumbering(const Stages& stages, Findings& findings) {
    // The strict comparison also reports an id that appears twice.
    findings.expectOrdered(stages, &AdventureStage::id, std::less{}, "the stages stand in the order of their ids");
    for (const AdventureStage& stage : stages) {
        const auto place = StageNumber::of(stage.id);
        // Without a readable id there is no chapter or number to compare the rest of the row with.
        if (!findings.expect(place.has_value(), stage.id, "this is no stage id")) continue;
        findings.expectEqual(stage.chapter, place->chapter, "the id holds the chapter");
        findings.expect(stage.max_num >= 1, stage.max_num, "a stage allows at least one attempt");
        // The first stage of a chapter has none before it in that chapter, and the title may
        // change here.
        if (place->number == 1) continue;

        // Comparing each stage with the one before is enough to hold a whole chapter to one title.
        // It also finds gaps: with stages 1 and 3, the search for 2 fails.
        const AdventureStage* before = stages.find(stepped(stage.id, -1));
        if (findings.expect(before, stage.id, "the stage before this one is missing"))
            findings.expectEqual(stage.chapter_name, before->chapter_name, "a chapter has one title");
    }
}

void checkBattle(const BattleStage& stage, Findings& findings) {
    findings.expectEqual(stage.partner_exp, stage.role_exp / 2, "half of role_exp");
}

}  // namespace

DungeonData::DungeonData(TableStore& tables) : common_(tables), challenge_(tables), finery_(tables), forSale_(tables) {}

const AdventureStage* DungeonData::stage(AdventureMode mode, StageId id) const {
    // Finery has to be sorted out first, since battleStage takes every mode other than Common for
    // Challenge.
    if (mode == AdventureMode::Finery) return fineryStage(id);
    return battleStage(mode, id);
}

// Not to be called with Finery: the id would be looked up among the Challenge stages.
const BattleStage* DungeonData::battleStage(AdventureMode mode, StageId id) const {
    if (mode == AdventureMode::Common) return commonStage(id);
    return challengeStage(id);
}

// Counts up from chapter 1 to the first chapter without stages, so a gap ends the count: chapters
// 1, 2 and 4 give 2. Each step goes through the mode's table again.
int DungeonData::chapterCount(AdventureMode mode, Sex line) const {
    int count = 0;
    while (chapterTitle(mode, line, count + 1)) ++count;
    return count;
}

// The title is that of the first stage found, which stands for the chapter only because
// checkNumbering wants one title for all its stages.
std::optional<std::string_view> DungeonData::chapterTitle(AdventureMode mode, Sex line, int chapter) const {
    const auto stages = stagesOf(mode, line, chapter);
    return stages.empty() ? std::nullopt : std::optional(stages.front()->chapter_name);
}

std::vector<const AdventureStage*> DungeonData::stagesOf(AdventureMode mode, Sex line, int chapter) const {
    std::vector<const AdventureStage*> stages;
    // Generic, because the three tables hold different row types; their common base is what the
    // result points to. `belongs` adds the condition that differs by mode.
    const auto collect = [&](const auto& rows, auto belongs) {
        for (const auto& stage : rows.sorted())
            if (stage.chapter == chapter && belongs(stage)) stages.push_back(&stage);
    };
    // Only Common stages belong to a story line. In the other modes `line` has no effect, and both
    // sexes get the same stages.
    const auto always = [](const AdventureStage&) { return true; };
    switch (mode) {
        case AdventureMode::Common: collect(common_, [line](const auto& stage) { return stage.sex == line; }); break;
        case AdventureMode::Challenge: collect(challenge_, always); break;
        case AdventureMode::Finery: collect(finery_, always); break;
    }
    return stages;
}

// Refuses in a fixed order: unknown stage, wrong story line, level, attempts, and last whatever
// the bag says to the cost. Nothing is counted here, so the caller has to raise the attempts used.
Result<Exchange> DungeonData::enter(AdventureMode mode, StageId id, const StageEntrant& player, const Bag& bag) const {
    const AdventureStage* entered = stage(mode, id);
    if (!entered) return Refusal::Unknown;
    const bool common = mode == AdventureMode::Common;
    // The pointer cannot be null: in Common mode, the stage found above came from this same
    // lookup.
    if (common && commonStage(id)->sex != player.sex) return Refusal::NotAllowed;
    if (player.level < entered->min_lev) return Refusal::LevelTooLow;
    // The sum is made in 64 bits so that it cannot overflow an int. With 3 attempts allowed and 2
    // bought, a player who has used 5 is refused, but in Common mode bought attempts do not count
    // and 3 used are the end.
    if (player.attemptsUsed >= std::int64_t{entered->max_num} + (common ? 0 : player.attemptsBought))
        return Refusal::UsedUp;
    return bag.pay(entered->cost);
}

// Does not ask whether the stage was entered or could be; that is up to the caller.
Result<StagePay> DungeonData::clear(AdventureMode mode, StageId id, int stars) const {
    if (!stage(mode, id)) return Refusal::Unknown;
    if (stars < 1 || stars > StarValueList::mostStars) return Refusal::OutOfRange;
    // Only Finery pays by stars, and a star count without a value in the stage's list pays 0. In
    // the other modes the stars are tested for their range but do not change the pay.
    if (mode == AdventureMode::Finery) return StagePay{.copper = fineryStage(id)->coin.valueOf(stars).value_or(0)};
    return battleStage(mode, id)->pay();
}

std::optional<int> DungeonData::attemptsForSale(AdventureMode mode, VipLevel vip) const {
    const DungeonBuyCount* row = forSale_.find(vip);
    // A VIP level without a row gives no answer in any mode, which is not the same as the 0 of
    // Common mode, where nothing is for sale.
    if (!row) return std::nullopt;
    if (mode == AdventureMode::Common) return 0;
    return mode == AdventureMode::Challenge ? row->memoirist_count : row->fashion_count;
}

void DungeonData::check(Findings& findings) const {
    checkNumbering(common_, findings);
    checkNumbering(challenge_, findings);
    checkNumbering(finery_, findings);
    for (const DungeonNormal& stage : common_) checkCommon(stage, findings);
    for (const DungeonMemoirist& stage : challenge_) checkChallenge(stage, findings);
    for (const DungeonFashion& stage : finery_) checkFinery(stage, findings);

    findings.expectCounting(forSale_, &DungeonBuyCount::lev, 0);
    // Counting up from 0 does not say where the table ends. Together with this row it means that
    // no VIP level is missing.
    findings.expect(forSale_.contains(highestVipLevel), forSale_, "every VIP level needs a row");
    for (const DungeonBuyCount& row : forSale_)
        findings.expectEqual(row.fashion_count, row.memoirist_count, "both modes sell as many attempts");
}

void DungeonData::checkCommon(const DungeonNormal& stage, Findings& findings) const {
    constexpr int attemptsWithoutDrops = 99;
    checkBattle(stage, findings);
    // The rule works both ways: a stage with 99 attempts and drops is reported, and so is one with
    // fewer attempts and no drops.
    findings.expect(stage.rare_out.empty() == (stage.max_num == attemptsWithoutDrops), stage.max_num, "a stage allows ",
                    attemptsWithoutDrops, " attempts without drops and fewer with them");

    auto twin = StageNumber::of(stage.id);
    // checkNumbering has already reported such an id.
    if (!twin) return;
    findings.expectEqual(stage.sex, twin->line, "the id holds the story line");
    // Only the line changes, so the id built from it names the same chapter and number in the
    // other story. As every stage looks for its twin, a gap in either story is found from the
    // other.
    twin->line = forSex(twin->line, Sex::Male, Sex::Female);
    findings.expect(common_.contains(twin->id()), stage.id, "the other story line lacks stage ", twin->id());
}

void DungeonData::checkChallenge(const DungeonMemoirist& stage, Findings& findings) const {
    checkBattle(stage, findings);
    if (findings.expect(!stage.rare_out.empty(), stage.rare_out, "a Challenge stage drops a partner's soul"))
        findings.expectEqual(stage.showIcon, stage.rare_out.front().id, "the icon is that of the first drop");
    // A Finery stage is matched to the Challenge stage of the same id. A Challenge stage without
    // one is no error.
    if (const DungeonFashion* replay = fineryStage(stage.id)) {
        findings.expectEqual(stage.chapter_name, replay->chapter_name, "the Finery stage has the same chapter");
        findings.expectEqual(stage.shownpc, replay->shownpc, "the Finery stage shows the same figure");
    }
}

void DungeonData::checkFinery(const DungeonFashion& stage, Findings& findings) const {
    findings.expect(stage.cost.empty() && stage.rare_out.empty() && stage.role_exp.empty() &&
                        stage.partner_exp.empty() && stage.honor.empty() && stage.attainment.empty(),
                    stage, "a Finery stage costs nothing and pays only Copper");

    const auto oneStar = stage.coin.valueOf(1);
    // If one star pays 100, two must pay 150 and three 200. The test of `oneStar` comes first
    // because the rest reads its value.
    findings.expect(
        oneStar && stage.coin.valueOf(2) == *oneStar + *oneStar / 2 && stage.coin.valueOf(3) == *oneStar * 2,
        stage.coin, "two stars pay 1.5 times and three stars twice the Copper of one");
    // Each stage is compared only with the one before it, which is enough to carry the pay and the
    // figure through a chapter. Where no stage has that id, nothing is compared.
    if (const DungeonFashion* before = fineryStage(stepped(stage.id, -1))) {
        findings.expect(oneStar == before->coin.valueOf(1), stage.coin, "the stages of a chapter pay alike");
        findings.expectEqual(stage.shownpc, before->shownpc, "the stages of a chapter show one figure");
    }
}

}  // namespace palace
