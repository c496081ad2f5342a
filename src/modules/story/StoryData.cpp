/*
 * Loads the chapters and sections of the story, follows the chain of `next_id` links, and checks
 * that the tables agree with each other. `check` looks at the chapters, then at each section
 * alone, then at neighbouring rows, and last at the chain as a whole.
 */
#include "modules/story/StoryData.h"

#include "common/table/Findings.h"

namespace palace {
namespace {

constexpr int sectionIdsPerChapter = 1000;

void checkSection(const StorySection& section, Findings& findings) {
    const bool opening = section.chapter_id == StoryChapterId{0};
    findings.expect(!section.name.empty(), section.name, "a section needs a title");
    findings.expect(section.talk_id != TalkId{}, section.talk_id, "a section needs a talk");
    // The comparison works both ways: a task in chapter 0 is reported, and so is a missing task in
    // any other chapter.
    findings.expect(opening == (section.task_id == TaskId{}), section.task_id,
                    "a section has a task unless it is in the opening chapter");
}

void checkLink(const StorySection& section, const StorySection& following, Findings& findings) {
    findings.expectEqual(section.next_id, following.id, "the sections stand in chain order");
    findings.expect(section.id < following.id, following.id, "section ids rise along the chain");
    // Sections without a task are exempt from the two rules below, so the opening may number its
    // talks freely.
    if (section.task_id == TaskId{}) return;
    findings.expect(section.task_id < following.task_id, following.task_id, "task ids rise along the chain");
    findings.expectEqual(following.talk_id, stepped(section.talk_id, 1), "talks count up along the chain");
}

}  // namespace

StoryData::StoryData(TableStore& tables)
    : chapters_{.female{tables, "previous_chapter0"}, .male{tables, "previous_chapter1"}},
      sections_(tables),
      byChapter_(tables) {}

std::vector<const StorySection*> StoryData::chainFrom(StorySectionId start) const {
    std::vector<const StorySection*> chain;
    std::vector<bool> walked(sections_.size());
    for (const StorySection* current = section(start); current; current = next(*current)) {
        // The row's index serves as its mark, so a loop is noticed on the first return to a row. A
        // start that has no row gives an empty chain.
        const auto position = static_cast<std::size_t>(current - sections_.begin());
        if (walked[position]) break;
        walked[position] = true;
        chain.push_back(current);
    }
    return chain;
}

void StoryData::check(Findings& findings) const {
    for (const Sex line : bothSexes) findings.expectCounting(chapters_[line], &StoryChapter::id, 0);
    findings.expect(chapters_.female.size() == chapters_.male.size(), chapters_.male,
                    "both story lines have the same chapters");

    // Section numbers restart in each chapter: chapter 0 counts from 1, chapter 2 from 2001. One
    // story line is enough here, as both must have the same chapters.
    for (const StoryChapter& chapter : chapters_.female)
        findings.expectCounting(sectionsOf(chapter.id), &StorySection::id, sectionIdsPerChapter * raw(chapter.id) + 1);
    for (const StorySection& section : sections_) checkSection(section, findings);
    checkChain(findings);
}

void StoryData::checkChain(Findings& findings) const {
    for (std::size_t position = 1; position < sections_.size(); ++position)
        checkLink(sections_[position - 1], sections_[position], findings);

    const auto chain = chainFrom();
    if (!findings.expect(!chain.empty(), sections_, "the story begins at section ", firstSection)) return;
    const StorySection& last = *chain.back();
    // `chainFrom` stops either where no section follows or where one would repeat, so a last
    // section that still has a successor proves a loop.
    findings.expect(!next(last), last.next_id, "the chain loops back to section ", last.next_id);
}

}  // namespace palace
