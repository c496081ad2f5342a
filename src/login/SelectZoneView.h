// Zone selection: a menu of zone lists on the left, the zones played last at the top right, and the zones of the chosen
// list below them, in a list that scrolls. A tap on a zone chooses it and closes the dialog.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/forms/WindowLink.h"
#include "component/Window.h"
#include "platform/GameServer.h"

namespace palace {

class ScrollView;

class SelectZoneView : public Window {
public:
    static constexpr ViewName viewName = "SelectZoneView";
    using Choose = std::function<void(const Zone& zone)>;

    /// Asks the server for the zones; until it answers, the panels are empty, and a failure is told in words.
    SelectZoneView(Screens& screens, GameServer& server, const LoginToken& token, Choose choose);
    SelectZoneView(Screens& screens, std::vector<Zone> zones, Choose choose);

    /// A list of zones under one name.
    struct Menu {
        std::string name;
        std::vector<Zone> zones;
    };

    const std::vector<Menu>& menus() const { return menus_; }
    std::size_t chosenMenu() const { return chosen_; }
    void chooseMenu(std::size_t menu);

    /// How many zones the recent-zones panel shows: one row of two.
    static constexpr std::size_t recentCount = 2;

private:
    SelectZoneView(Screens& screens, Choose choose);
    void show(std::vector<Zone> zones);
    void showFailure(std::string_view words);
    Widget& addEntry(Widget& parent, const Zone& zone, Vec2 corner);

    Choose choose_;
    std::vector<Menu> menus_;
    std::size_t chosen_ = 0;
    ScrollView& list_;
};

}  // namespace palace
