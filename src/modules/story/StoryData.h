// The main story: its chapters, and the chain of sections that leads through them. Each story line has chapter
// titles of its own; both read the same sections.
#pragma once

#include <vector>

#include "common/table/Rows.h"

namespace palace {

PALACE_ID(StoryChapterId)
PALACE_ID(StorySectionId)

/// A row of `previous_chapter0` (the heroine's line) or `previous_chapter1` (the young man's).
struct StoryChapter {
    StoryChapterId id;  // 0 is the opening chapter
    std::string_view name;
    std::string_view res;

    static constexpr auto defines = &StoryChapter::id;
    PALACE_COLUMNS(id, name, res)
};

struct StorySection {
    static constexpr std::string_view table = "previous_section0";

    StorySectionId id;
    StoryChapterId chapter_id;
    std::string_view name;
    TaskId task_id;  // 0 in the opening chapter
    TalkId talk_id;
    StorySectionId next_id;  // 0 on the last section

    static constexpr auto defines = &StorySection::id;
    PALACE_COLUMNS(id, chapter_id, name, task_id, talk_id, next_id)
};

class StoryData {
public:
    static constexpr StorySectionId firstSection{1};

    explicit StoryData(TableStore& tables);

    std::span<const StoryChapter> chapters(Sex line) const { return chapters_[line].all(); }
    const StoryChapter* chapter(Sex line, StoryChapterId id) const { return chapters_[line].find(id); }

    const StorySection* section(StorySectionId id) const { return sections_.find(id); }
    RowGroup<StorySection> sectionsOf(StoryChapterId chapter) const { return byChapter_.group(chapter); }

    /// Null after the last section.
    const StorySection* next(const StorySection& current) const { return section(current.next_id); }

    /// A section and all that follow it. A chain that loops is cut before it would repeat a section.
    std::vector<const StorySection*> chainFrom(StorySectionId start = firstSection) const;

    void check(Findings& findings) const;

private:
    void checkChain(Findings& findings) const;

    BySex<Rows<StoryChapter, &StoryChapter::id>> chapters_;
    Rows<StorySection, &StorySection::id> sections_;
    RowGroups<StorySection, &StorySection::chapter_id> byChapter_;
};

}  // namespace palace
