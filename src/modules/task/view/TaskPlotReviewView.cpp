/*
 * Lists the story sections the player has read, in chain order under their chapters, as buttons
 * that replay them. The constructor does it all in one pass: it filters the chain, groups the
 * sections into rows, adds up the height and then places the rows from the top down. The list is
 * not rebuilt afterwards. `hasRead_` first chooses the entries and later limits how far the opened
 * scene may go on.
 */
#include "modules/task/view/TaskPlotReviewView.h"

#include "component/Palette.h"
#include "component/Screens.h"
#include "modules/story/view/StoryView.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/ScrollView.h"

namespace palace {
namespace {

constexpr Phrase title{"Plot Review", "剧情回顾"};
constexpr Phrase nothingRead{"Finish a section of the story, and you can read it here again.",
                             "完成剧情小节后，可在此重温。"};
constexpr Phrase chapterNumber{"Chapter %s", "第%s章"};

constexpr Rect listPlace{150, 40, 1034, 600};
constexpr float chapterHeight = 60;
constexpr float sectionHeight = 66;
constexpr float sectionWidth = 480;
constexpr float columnGap = 34;

}  // namespace

TaskPlotReviewView::TaskPlotReviewView(Screens& screens, StoryContext context,
                                       std::function<bool(StorySectionId)> hasRead)
    : WindowFrame(screens, title.in(screens.language())), context_(std::move(context)), hasRead_(std::move(hasRead)) {
    for (const StorySection* section : context_.story.chainFrom())
        if (hasRead_(section->id)) listed_.push_back(section);

    if (listed_.empty()) {
        content().add<Label>(text(nothingRead), 28, palette::brown).setPosition(canvasCenter);
        return;
    }

    // A chapter's title across the list, then its sections two to a row.
    struct Entry {
        const StorySection* section;  // null for a chapter's title
        StoryChapterId chapter;
    };
    // A row is either one title or one or two sections. A chapter of three sections makes a title
    // row, a row of two and a row of one.
    std::vector<std::vector<Entry>> rows;
    std::optional<StoryChapterId> chapter;
    for (const StorySection* section : listed_) {
        // `chapter` starts empty, so the first section always opens a title.
        if (section->chapter_id != chapter) {
            chapter = section->chapter_id;
            rows.push_back({{nullptr, *chapter}});
            // This row is filled right after the branch, so no row stays empty and `row.front()`
            // is valid below.
            rows.push_back({});
        } else if (rows.back().size() == 2) {
            rows.push_back({});
        }
        rows.back().push_back({section, *chapter});
    }
    float height = 0;
    // The chapter of three sections above comes to 60 + 66 + 66 = 192.
    for (const auto& row : rows) height += row.front().section ? sectionHeight : chapterHeight;

    auto& list = content().add<ScrollView>(listPlace.size());
    list.setName("list_sections").setPosition({listPlace.x, listPlace.y});
    list.setInnerSize({listPlace.width, height});
    // A list shorter than its window still starts at the top edge: with a height of 192, `top`
    // begins at 600 and the first title is centred at 570.
    float top = std::max(height, listPlace.height);
    for (const auto& row : rows) {
        if (!row.front().section) {
            top -= chapterHeight;
            const StoryChapter* found = context_.story.chapter(context_.sex, row.front().chapter);
            // A chapter missing from the table is titled by its number, such as "Chapter 3".
            const std::string name =
                found ? std::string(found->name) : text(chapterNumber, {std::to_string(raw(row.front().chapter))});
            auto& words = list.add<Label>(name, 28, palette::brown);
            words.setMaxWidth(listPlace.width - 20).setAnchor({0, 0.5f}).setPosition({10, top + chapterHeight / 2});
            continue;
        }
        top -= sectionHeight;
        for (std::size_t column = 0; column < row.size(); ++column) {
            const StorySection& section = *row[column].section;
            auto& entry = list.add<Button>("res/story_sel_btn_up.png", "res/story_sel_btn_down.png");
            entry.setInsets({30, 0, 20, 58}).setSize({sectionWidth, 58});
            entry.setTitle(section.name).setTitleSize(24).setTitleColor(palette::body);
            entry.setName("btn_section_" + std::to_string(raw(section.id)));
            // The columns are centred at 260 and 774, which leaves 20 free on either side of the
            // 1034 wide list.
            entry.setPosition({sectionWidth / 2 + 20 + static_cast<float>(column) * (sectionWidth + columnGap),
                               top + sectionHeight / 2});
            // The id is copied into the callback. No `keep` is given, so the scene shows its
            // corner buttons instead of the skip button and offers only next sections that
            // `hasRead_` accepts.
            entry.onTap([this, id = section.id] {
                this->screens().open<StoryView>(context_, StoryView::SectionPlay{id, hasRead_});
            });
        }
    }
}

}  // namespace palace
