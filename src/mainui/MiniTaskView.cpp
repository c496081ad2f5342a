/*
 * Fills one card from whichever tab is chosen and sends a tap on that card to the matching action.
 * A tap on a tab reaches choose, which stores the tab, marks its button and calls refresh; refresh
 * picks one of the show methods, and these hand their texts to showEntry, which writes the card's
 * widgets. go switches on the same stored tab, but asks the game again instead of keeping the
 * entry displayed. The card is drawn from the game's state at the time of the call, so it stays as
 * it was until refresh or choose runs again.
 */
#include "mainui/MiniTaskView.h"

#include "mainui/MainUIManager.h"
#include "modules/guide/GuideAction.h"
#include "modules/task/view/TaskPlotReviewView.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Label.h"

namespace palace {
namespace {

constexpr Phrase storyDone{"The story rests here", "剧情暂告一段落"};
constexpr Phrase storyDoneDetail{"More is being written.", "后续剧情敬请期待。"};
constexpr Phrase noDaily{"No daily task yet", "暂无日常任务"};
constexpr Phrase dailyProgress{"Activity +%s  (0/%s)", "活跃度+%s（0/%s）"};
constexpr Phrase chapterOf{"Chapter %s", "第%s章"};

constexpr float nameWidth = 186;
constexpr float detailWidth = 196;
/// The detail hangs from y 53 of the card, which is 87 high; below it stays the card's border.
constexpr float detailRoom = 46;
constexpr float detailFontSize = 18;
// The shrinking in showEntry stops here: a text still too tall at 12 is shown at 12.
constexpr float smallestDetailFontSize = 12;

/// The card's markers: under way, done, ready to be played. A tab with nothing to show has none.
enum Status { none = 0, underWay = 1, done = 2, ready = 3 };

// The order is that of Tab's enumerators, because an index into this array is cast to a Tab and
// back; index 1 is Daily.
constexpr const char* tabButtons[] = {"node_in/btn_main", "node_in/btn_daily", "node_in/btn_achievement"};

}  // namespace

// The tap handlers keep `this`, so the view must stay at its address for as long as the buttons
// can be tapped.
MiniTaskView::MiniTaskView(Screens& screens, Widget& root, MainUIManager& game)
    : screens_(screens), root_(root), game_(game) {
    root.find<Button>("node_out/btn_operation").onTap([this] {
        // The panel is flipped before the arrow is set, since isFolded reads the panel's
        // visibility.
        auto& panel = root_.find("node_in");
        panel.setVisible(!panel.visible());
        // The arrow points the other way while the panel is folded away.
        root_.find("node_out/btn_operation").setScale({isFolded() ? -1.0f : 1.0f, 1.0f});
    });
    for (int index = 0; index < 3; ++index)
        root.find<Button>(tabButtons[index]).onTap([this, index] { choose(static_cast<Tab>(index)); });
    root.find("node_in/btn_go").onTap([this] { go(); });
    root.find("node_in/btn_memory").onTap([this] {
        screens_.open<TaskPlotReviewView>(game_.storyContext(),
                                          [this](StorySectionId section) { return game_.hasRead(section); });
    });
    // tab_ already starts as Story, but this call is what marks the button and fills the card.
    choose(Tab::Story);
}

void MiniTaskView::choose(Tab tab) {
    tab_ = tab;
    for (int index = 0; index < 3; ++index)
        root_.find<Button>(tabButtons[index]).setSelected(static_cast<int>(tab) == index);
    refresh();
}

void MiniTaskView::refresh() {
    switch (tab_) {
        case Tab::Story: return showStory();
        case Tab::Daily: return showDaily();
        case Tab::Achievement: return showAchievement();
    }
}

void MiniTaskView::showEntry(std::string_view name, std::string_view detail, int status) {
    root_.find<Label>("node_in/btn_go/txt_tab_name").setText(name).setMaxWidth(nameWidth);
    auto& lines = root_.find<Label>("node_in/btn_go/txt_sub_desc");
    // The size goes back to 18 first, because an earlier long detail may have left this same label
    // smaller.
    lines.setFontSize(detailFontSize).setText(detail).setWrapWidth(detailWidth).setMaxWidth(detailWidth);
    // A long detail is set smaller until it stays inside the card.
    for (float size = detailFontSize; lines.size().y > detailRoom && size > smallestDetailFontSize;)
        lines.setFontSize(--size);
    // The status is part of the frame's name: ready, which is 3, takes res/task_mini_status_3.png.
    auto& marker = root_.find<Image>("node_in/btn_go/img_status");
    marker.setVisible(status != none);
    if (status != none) marker.setFrame("res/task_mini_status_" + std::to_string(status) + ".png");
}

void MiniTaskView::showStory() {
    const Language language = screens_.language();
    const StorySection* next = game_.nextSection();
    if (!next) return showEntry(storyDone.in(language), storyDoneDetail.in(language), none);
    // Chapters are looked up by the role's sex as well as by id. If none is found, the detail
    // falls back to the id, as in "Chapter 3".
    const StoryChapter* chapter = game_.story().chapter(game_.sex(), next->chapter_id);
    const std::string detail =
        chapter ? std::string(chapter->name) : chapterOf.in(language, {std::to_string(raw(next->chapter_id))});
    showEntry(next->name, detail, ready);
}

void MiniTaskView::showDaily() {
    const Language language = screens_.language();
    const auto quests = game_.activity().questsOffered(game_.role().level);
    if (quests.empty()) return showEntry(noDaily.in(language), "", none);
    // Only the first quest offered is shown. go takes the front of the same query, so card and tap
    // agree while the offers stay the same.
    const DailyQuest& quest = *quests.front();
    showEntry(quest.desc, dailyProgress.in(language, {std::to_string(quest.value), std::to_string(quest.count)}),
              underWay);
}

void MiniTaskView::showAchievement() {
    const Achievement* current = game_.achievements().current(levelAchievements, {});
    if (!current) return showEntry("", "", none);
    const int level = game_.role().level;
    showEntry(current->name, current->progressText(level), current->reachedBy(level) ? ready : underWay);
}

void MiniTaskView::go() {
    // The event goes out on every tab, even when the tap then opens nothing.
    screens_.raise(guide_event::taskCardTapped);
    switch (tab_) {
        case Tab::Story: return game_.playNextSection();
        case Tab::Daily: {
            const auto quests = game_.activity().questsOffered(game_.role().level);
            // Nothing opens when no quest is offered or when the quest's link names no view.
            if (!quests.empty() && !quests.front()->open_win.view.empty()) screens_.openView(quests.front()->open_win);
            return;
        }
        case Tab::Achievement: screens_.openView("TaskAchievementView"); return;
    }
}

}  // namespace palace
