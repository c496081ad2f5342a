/*
 * Checks how story sections follow one another across chapters, which titles they carry, and what
 * is reported when edited content breaks the order. The chain is the walk along next from a start
 * section until there is no successor or the walk would loop.
 */
#include "modules/story/StoryData.h"
#include "support/Content.h"

namespace palace {
namespace {

TEST(StoryData, TheChainCrossesChapterBordersAndEnds) {
    const StoryData story(shippedTables());
    const auto chain = story.chainFrom();

    std::vector<int> openingTalks;
    for (const StorySection& section : story.sectionsOf(StoryChapterId{0}))
        openingTalks.push_back(raw(section.talk_id));
    EXPECT_THAT(openingTalks, testing::ElementsAre(1, 3, 4, 7, 8, 10));
    // Section 6 closes chapter 0 and leads over the border to 1001.
    EXPECT_EQ(story.next(*story.section(StorySectionId{6}))->id, StorySectionId{1001});
    EXPECT_EQ(story.next(*chain.back()), nullptr);
    EXPECT_EQ(chain.back()->id, StorySectionId{13030});
    EXPECT_EQ(chain.back()->task_id, TaskId{104090});
    EXPECT_EQ(chain.back()->talk_id, TalkId{10408});
    // Chapter 0 has six sections, so a walk that starts at 1001 is shorter by exactly these. An id
    // without a section gives an empty chain.
    EXPECT_EQ(story.chainFrom(StorySectionId{1001}).size(), chain.size() - 6);
    EXPECT_TRUE(story.chainFrom(StorySectionId{7}).empty());
}

TEST(StoryData, EachStoryLineHasItsOwnChapterTitles) {
    const StoryData story(shippedTables());
    EXPECT_EQ(story.chapter(Sex::Female, StoryChapterId{1})->name, "First met the Emperor in the peach garden");
    EXPECT_TRUE(story.chapter(Sex::Male, StoryChapterId{5})->name.ends_with("  "));
    EXPECT_EQ(story.section(StorySectionId{3002})->name, "The North Lane ") << "a section title keeps its blank";
    EXPECT_NE(story.chapter(Sex::Male, StoryChapterId{0}), nullptr);
    EXPECT_EQ(story.chapter(Sex::Male, StoryChapterId{14}), nullptr);
}

TEST(StoryData, AWalkFollowsTheLinksAndStopsWhereTheyLoop) {
    TableStore tables(editedContent("previous_section0", "next_id = 1001}", "next_id = 3}"));
    // Section 6 now leads back to 3. The walk keeps the six sections it has passed and stops,
    // where following the link blindly would go on for ever.
    EXPECT_EQ(StoryData(tables).chainFrom().size(), 6u);
}

TEST(StoryData, TheCheckFindsABrokenChain) {
    // Each row names a table, a text in it, the replacement, and a part of the finding that this
    // must cause.
    expectFindings<StoryData>({
        {"previous_section0", "next_id = 1001}", "next_id = 3}", "the chain loops back to section 3"},
        {"previous_section0", "next_id = 1002}", "next_id = 0}", "chain order"},
        {"previous_section0", "task_id = 100020", "task_id = 100010", "task ids rise"},
        {"previous_section0", "talk_id = 10002", "talk_id = 10003", "talks count up"},
        {"previous_section0", "id = 1001, chapter_id = 1", "id = 1001, chapter_id = 2", "expected 2001"},
    });
}

}  // namespace
}  // namespace palace
