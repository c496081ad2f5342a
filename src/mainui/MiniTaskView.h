// The task tracker of the main screen: three tabs, a card with the chosen tab's current entry, the way into the plot
// review, and a handle that folds the panel away.
#pragma once

#include "ui/Widget.h"

namespace palace {

class MainUIManager;
class Screens;

class MiniTaskView {
public:
    enum class Tab { Story, Daily, Achievement };

    /// `root` is the item's root, built from `res/ui/mainui/mini_task`.
    MiniTaskView(Screens& screens, Widget& root, MainUIManager& game);

    /// Shows the current entry of the chosen tab again.
    void refresh();

    Tab tab() const { return tab_; }
    void choose(Tab tab);

    bool isFolded() const { return !root_.find("node_in").visible(); }

private:
    void go();
    void showStory();
    void showDaily();
    void showAchievement();
    void showEntry(std::string_view name, std::string_view detail, int status);

    Screens& screens_;
    Widget& root_;
    MainUIManager& game_;
    Tab tab_ = Tab::Story;
};

}  // namespace palace
