/*
 * Sorts the account's zones into menus and shows one menu's zones at a time. The public
 * constructors end in `show`, one at once and the other when the server answers; it fills the
 * recent panel and the menu column and then opens the first menu. `chooseMenu` refills the
 * scrolling list from `menus_`, so the menus must be in place before it is called. Recent and
 * listed zones are both built by `addEntry`, whose tap closes the dialog and then passes the zone
 * to `choose_`.
 */
#include "login/SelectZoneView.h"

#include <algorithm>

#include "component/Palette.h"
#include "component/Screens.h"
#include "component/ServerWords.h"
#include "login/LoginConstants.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/ScrollView.h"

namespace palace {
namespace {

constexpr Phrase myRoles{"My roles", "账号登录角色"};
constexpr Phrase zoneRange{"Zones %s–%s", "%s-%s服"};
constexpr Phrase asking{"One moment…", "请稍候…"};
constexpr Phrase recentZones{"Zones played last", "最近登录服务器"};

/// Zones are listed in tens, the newest first.
constexpr int zonesPerMenu = 10;

// An entry, 394 by 71, and its rows: two side by side in an 818-wide panel, 15 from each side.
constexpr Vec2 entrySize{394, 71};
constexpr float sideMargin = 15;
// Two more than an entry's height of 71, which leaves a thin gap between rows.
constexpr float rowPitch = 73;
// The zone list lies below its title plate, whose bottom is at 374 of the panel's 425.
constexpr Rect listRoom{sideMargin, 8, 2 * entrySize.x, 362};
// The recent row, below its title plate at 99 of the panel's 151.
constexpr float recentBottom = 14;

// Within an entry: the zone label from the status icon on, and the role's name at the right end.
constexpr float labelLeft = 86;
constexpr float roleRight = 382;
constexpr float roleWidest = 132;
// Kept free between the zone label and the role's name.
constexpr float gap = 10;

// The menu column's entries.
constexpr Vec2 menuEntrySize{183, 62};
constexpr float menuTop = 548;  // of the column's 580
// With entries 62 high, this leaves 10 between them.
constexpr float menuPitch = 72;

// Puts the zones that hold a role of the account into a first menu, if there are any, and then all
// zones into menus of ten. A zone with a role therefore appears in two menus.
std::vector<SelectZoneView::Menu> menusOf(const std::vector<Zone>& zones, Language language) {
    std::vector<SelectZoneView::Menu> menus;
    std::vector<Zone> played;
    std::ranges::copy_if(zones, std::back_inserter(played), [](const Zone& zone) { return !zone.roleName.empty(); });
    if (!played.empty()) menus.push_back({myRoles.in(language), played});

    int highest = 0;
    for (const Zone& zone : zones) highest = std::max(highest, zone.number);
    // Rounds the highest number up to a full ten. With 23 as the highest, (23 + 9) / 10 * 10 gives
    // 30, so the ranges are 21 to 30, 11 to 20 and 1 to 10. Without zones `highest` stays 0 and
    // the loop does not run.
    for (int top = (highest + zonesPerMenu - 1) / zonesPerMenu * zonesPerMenu; top > 0; top -= zonesPerMenu) {
        const int bottom = top - zonesPerMenu + 1;
        SelectZoneView::Menu menu;
        // Walks the zones backwards, so they come out newest first when the given list is in
        // ascending order.
        for (auto zone = zones.rbegin(); zone != zones.rend(); ++zone)
            if (zone->number >= bottom && zone->number <= top) menu.zones.push_back(*zone);
        if (menu.zones.empty()) continue;
        // The upper number is that of the first zone listed, not the end of the ten: with zones up
        // to 23 the name reads 21 to 23. The empty test above makes `front()` valid.
        menu.name = zoneRange.in(language, {std::to_string(bottom), std::to_string(menu.zones.front().number)});
        menus.push_back(std::move(menu));
    }
    return menus;
}

}  // namespace

// Shared base of the two public constructors: it sets up the list, the captions and the close
// button, and leaves the zones to them.
SelectZoneView::SelectZoneView(Screens& screens, Choose choose)
    : Window(screens, "res/ui/login/select_zone_view"),
      choose_(std::move(choose)),
      list_(find("node_zone_list").add<ScrollView>(Vec2{listRoom.width, listRoom.height})) {
    list_.setName("list_zones").setPosition({listRoom.x, listRoom.y});
    find<Button>("node_bg/btn_close").onTap([this] { close(); });
    find<Label>("node_zone_list/lb_menu_name").setText("");
    find<Label>("node_recent/Text_1").setText(text(recentZones));
}

SelectZoneView::SelectZoneView(Screens& screens, GameServer& server, const LoginToken& token, Choose choose)
    : SelectZoneView(screens, std::move(choose)) {
    find<Label>("node_zone_list/lb_menu_name").setText(text(asking));
    server.zones(token, whileOpen([this](const Answer<std::vector<Zone>>& answer) {
                     if (answer)
                         show(*answer);
                     else
                         showFailure(failureWords(answer.failure(), this->screens().language()));
                 }));
}

SelectZoneView::SelectZoneView(Screens& screens, std::vector<Zone> zones, Choose choose)
    : SelectZoneView(screens, std::move(choose)) {
    show(std::move(zones));
}

// Adds the recent entries and menu buttons without removing earlier ones, so it is meant to run
// once per dialog.
void SelectZoneView::show(std::vector<Zone> zones) {
    menus_ = menusOf(zones, screens().language());

    std::vector<Zone> recent;
    // A `lastVisit` of 0 keeps a zone out of the recent panel. The rest are sorted latest first,
    // so cutting the list drops the older visits.
    std::ranges::copy_if(zones, std::back_inserter(recent), [](const Zone& zone) { return zone.lastVisit > 0; });
    std::ranges::sort(recent, std::ranges::greater{}, &Zone::lastVisit);
    if (recent.size() > recentCount) recent.resize(recentCount);
    Widget& recentPanel = find("node_recent");
    // The first entry starts at 15 and the second at 15 + 394 = 409, which ends at 803, 15 short
    // of the panel's 818.
    for (std::size_t i = 0; i < recent.size(); ++i)
        addEntry(recentPanel, recent[i], {sideMargin + static_cast<float>(i) * entrySize.x, recentBottom})
            .setName("entry_recent_" + std::to_string(recent[i].number));

    Widget& menuColumn = find("node_menu");
    for (std::size_t i = 0; i < menus_.size(); ++i) {
        auto& entry = menuColumn.add<Button>("res/login_btn_8_up.png", "res/login_btn_8_down.png");
        entry.setInsets({34, 23, 31, 25}).setSize(menuEntrySize);
        entry.setTitle(menus_[i].name).setTitleSize(22).setTitleColor(palette::brown);
        entry.setPosition({menuColumn.size().x / 2, menuTop - static_cast<float>(i) * menuPitch});
        // The name carries the index, as `chooseMenu` finds the buttons again by it.
        entry.setName("menu_" + std::to_string(i)).onTap([this, i] { chooseMenu(i); });
    }
    // The account's own zones first where it has any, else the newest.
    if (!menus_.empty()) chooseMenu(0);
}

// Ignores an index past the end, and so any index while there are no menus.
void SelectZoneView::chooseMenu(std::size_t menu) {
    if (menu >= menus_.size()) return;
    chosen_ = menu;
    for (std::size_t i = 0; i < menus_.size(); ++i)
        find<Button>("node_menu/menu_" + std::to_string(i)).setSelected(i == menu);
    find<Label>("node_zone_list/lb_menu_name").setText(menus_[menu].name).setMaxWidth(250);

    list_.removeChildren();
    const std::vector<Zone>& zones = menus_[menu].zones;
    // Rounds up, so that an odd last zone gets a row of its own: 5 zones take 3 rows.
    const std::size_t rows = (zones.size() + 1) / 2;
    // Never lower than the visible room, so a short list starts at the top. Ten zones need 5 * 73
    // = 365, just over the room's 362.
    const float height = std::max(listRoom.height, static_cast<float>(rows) * rowPitch);
    list_.setInnerSize({listRoom.width, height});
    for (std::size_t i = 0; i < zones.size(); ++i) {
        const float column = static_cast<float>(i % 2) * entrySize.x;
        const std::size_t row = i / 2;
        // Heights count upwards, so row 0 hangs from the full height and later rows lie lower. At
        // a height of 365, the first two rows have their corners at 294 and 221.
        const float top = height - static_cast<float>(row) * rowPitch;
        addEntry(list_, zones[i], {column, top - entrySize.y}).setName("entry_" + std::to_string(zones[i].number));
    }
}

// Clears the caption and puts the words in the middle of the list's room, where the zones would
// stand.
void SelectZoneView::showFailure(std::string_view words) {
    find<Label>("node_zone_list/lb_menu_name").setText("");
    list_.removeChildren();
    auto& label = list_.add<Label>(words, 22, palette::brown);
    label.setWrapWidth(listRoom.width - 40).setPosition({listRoom.width / 2, listRoom.height / 2});
    label.setName("lb_failure");
}

// Builds one zone's entry with its lower left corner at `corner`, and returns it so that the
// caller can name it.
Widget& SelectZoneView::addEntry(Widget& parent, const Zone& zone, Vec2 corner) {
    Widget& entry = screens().addLayout(parent, "res/ui/login/select_zone_item");
    entry.setPosition(corner).setSize(entrySize);
    entry.find<Image>("img_status").setFrame(zoneStatusFrame(zone.status));

    // The role's name keeps to the right end, and the label to the room between the icon and that name.
    auto& role = entry.find<Label>("lb_desc");
    role.setText(zone.roleName).setMaxWidth(roleWidest).setAnchor({1, 0.5f});
    role.setPosition({roleRight, role.position().y});
    // Measured after the text and its limit are set, as the label gets what the name leaves. A
    // name at the full 132 starts at 250 and leaves 250 - 10 - 86 = 154; without a role the label
    // has 286.
    const float roleLeft = zone.roleName.empty() ? roleRight : roleRight - role.size().x;
    auto& label = entry.find<Label>("lb_name");
    label.setText(zoneLabel(zone)).setMaxWidth(roleLeft - gap - labelLeft).setAnchor({0, 0.5f});
    label.setPosition({labelLeft, label.position().y});

    // Pressed, the entry turns to the look of a chosen menu entry.
    auto& background = entry.find<Image>("img_bg");
    entry.onHold([&background](bool held) {
        background.setFrame(held ? "res/login_btn_8_down.png" : "res/login_btn_8_up.png");
    });
    // The zone is captured by value, because the recent entries are made from a list that is gone
    // once `show` returns.
    entry.onTap([this, zone] {
        close();
        if (choose_) choose_(zone);
    });
    return entry;
}

}  // namespace palace
