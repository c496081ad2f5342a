/*
 * Answers what star boxes and ranking places pay, and checks those tables against the stages.
 * boxes() picks the table for a mode, and the other box methods go through it, so its null for the
 * Challenge Adventure becomes an empty group or a refusal. A caller can sum a player's stars with
 * starsHeld and hand the sum to openBox, together with whether the box was claimed; nothing about
 * a player is stored here.
 */
#include "modules/dungeon/DungeonRewardData.h"

#include <algorithm>

#include "common/Assets.h"
#include "common/Claim.h"
#include "common/table/Findings.h"

namespace palace {

DungeonRewardData::DungeonRewardData(TableStore& tables)
    : stages_(tables),
      commonBoxes_(tables, "dungeon_normal_reward"),
      fineryBoxes_(tables, "dungeon_fashion_reward"),
      daily_(tables),
      bestResult_(tables) {}

const DungeonRewardData::Boxes* DungeonRewardData::boxes(AdventureMode mode) const {
    if (mode == AdventureMode::Challenge) return nullptr;
    return mode == AdventureMode::Common ? &commonBoxes_ : &fineryBoxes_;
}

RowGroup<StarBox> DungeonRewardData::boxesOf(AdventureMode mode, int chapter) const {
    const Boxes* table = boxes(mode);
    return table ? table->group(chapter) : RowGroup<StarBox>{};
}

int DungeonRewardData::starsHeld(AdventureMode mode, Sex line, int chapter, const StageStars& stars) const {
    int sum = 0;
    // The map must belong to the same mode, since the same id can name a stage in another one. A
    // stage without an entry adds nothing, and a result outside the range of stars is clamped, so
    // one bad entry cannot open boxes by itself.
    for (const AdventureStage* stage : stages_.stagesOf(mode, line, chapter))
        if (const auto held = stars.find(stage->id); held != stars.end())
            sum += std::clamp(held->second, 0, StarValueList::mostStars);
    return sum;
}

Result<ItemCountList> DungeonRewardData::openBox(AdventureMode mode, ChapterBoxKey key, int starsHeld,
                                                 bool claimed) const {
    const Boxes* table = boxes(mode);
    const StarBox* box = table ? table->find(key.chapter, key.box) : nullptr;
    if (!box) return Refusal::Unknown;
    // Holding exactly need_star is enough. The method records nothing, so the caller must remember
    // the claim and pass it as claimed next time.
    return claimOnce(box->rewards, starsHeld >= box->need_star, claimed);
}

std::optional<ItemCountList> DungeonRewardData::bestResultPay(int place) const {
    const DungeonMaxRewards* row = bestResult_.find(place);
    return row ? std::optional(itemsOf(asset::gold, row->gold)) : std::nullopt;
}

void DungeonRewardData::check(Findings& findings) const {
    checkBoxes(AdventureMode::Common, findings);
    checkBoxes(AdventureMode::Finery, findings);
    checkRankings(findings);
}

void DungeonRewardData::checkBoxes(AdventureMode mode, Findings& findings) const {
    // Call this for Common or Finery only: boxes() gives null for Challenge, and the pointer is
    // dereferenced unchecked.
    const Boxes& table = *boxes(mode);
    // The Common boxes serve both story lines, so the heroine's chapters stand for both here and
    // in the stage count below.
    const int chapters = stages_.chapterCount(mode, Sex::Female);
    findings.expectOrdered(
        table, &StarBox::id, [](ChapterBoxKey before, ChapterBoxKey key) { return before.box < key.box; },
        "the boxes stand by chapter and box number");
    for (const StarBox& box : table) {
        findings.expect(box.chapter() >= 1 && box.chapter() <= chapters, box.id, "there is no such chapter");
        findings.expect(box.rewards.size() == 1, box.rewards, "a box holds one kind of item");
    }

    for (int chapter = 1; chapter <= chapters; ++chapter) {
        const auto group = table.group(chapter);
        // An empty group is skipped after the finding, because group.last() is dereferenced
        // further down.
        if (!findings.expect(!group.empty(), table, "chapter ", chapter, " has no boxes")) continue;

        int number = 0;
        for (const StarBox& box : group)
            findings.expect(box.id.number(mode) == ++number, box.id, "expected the id of box ", number);
        findings.expectOrdered(group, &StarBox::need_star, std::less{}, "a later box needs more stars");
        const int stageCount = static_cast<int>(stages_.stagesOf(mode, Sex::Female, chapter).size());
        // With ten stages in a chapter, the last box must need ten times mostStars: no less, and
        // no more than a player can reach.
        findings.expectEqual(group.last()->need_star, StarValueList::mostStars * stageCount,
                             "the last box needs every star of its chapter");
    }
}

void DungeonRewardData::checkRankings(Findings& findings) const {
    constexpr std::string_view neverMore = "a lower place is never paid more";
    // Compares the Copper alone, so other items in the two lists do not matter. Equal amounts
    // pass, as they do with greater_equal below.
    const auto noMoreCopper = [](const ItemCountList& above, const ItemCountList& below) {
        return countOf(above, asset::copper) >= countOf(below, asset::copper);
    };
    findings.expectCounting(daily_, &DungeonDayRewards::rank_id, 1);
    findings.expectOrdered(daily_, &DungeonDayRewards::rewards, noMoreCopper, neverMore);
    findings.expectOrdered(daily_, &DungeonDayRewards::charisma, std::greater_equal{}, neverMore);
    findings.expectCounting(bestResult_, &DungeonMaxRewards::rank_id, 1);
    findings.expectOrdered(bestResult_, &DungeonMaxRewards::gold, std::greater_equal{}, neverMore);
}

}  // namespace palace
