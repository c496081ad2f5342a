/*
 * Fills the success overlay in three steps that must keep their order. The banner and the subject
 * are shown or hidden first, because the attribute rows are then placed by measuring what is
 * visible. All of it reads the success data that the constructor has moved into the window. A
 * timer then lets taps close the window.
 */
#include "component/OptSucView.h"

#include "component/Screens.h"
#include "ui/Image.h"
#include "ui/Label.h"

namespace palace {
namespace {

// Stands in the order of OptSuccess::Operation, whose value is the index here. A new operation
// needs its banner at the same place.
constexpr const char* banners[] = {"node_craft",   "node_facelift", "node_stepup",
                                   "node_inherit", "node_levup",    "node_breach"};
constexpr float iconSize = 80;
constexpr float nameWidth = 200;

/// The rows stand in three columns across the middle of the panel, in the room that the banner and the name plate
/// leave them: under them if there is room for two rows there, otherwise above the banner.
constexpr float panelTop = 289;
constexpr float panelBottom = 62;
constexpr float firstColumn = 240;
// A step down is negative, since y grows upward. With rows 40 high, 42 leaves a gap of 2.
constexpr Vec2 rowStep{300, -42};
constexpr float rowHeight = 40;
constexpr std::size_t columns = 3;

}  // namespace

std::string_view OptSucView::bannerOf(OptSuccess::Operation operation) {
    return banners[static_cast<int>(operation)];
}

OptSucView::OptSucView(Screens& screens, OptSuccess success)
    : Window(screens, "res/ui/component/opt_suc_view", WindowKind::dialog), success_(std::move(success)) {
    showBanner();
    showSubject();
    showChanges();
    root().after(calmSeconds, [this] { calm_ = true; });
}

void OptSucView::onTapBeside() {
    // An early tap is dropped, not remembered; the player has to tap again.
    if (calm_) close();
}

void OptSucView::showBanner() {
    const std::string_view shown = bannerOf(success_.operation);
    for (const char* banner : banners) find(banner).setVisible(banner == shown);
    const bool hero = success_.subject == OptSuccess::Subject::Hero;
    // These pictures are set whichever banner is shown, since those inside a hidden group do not
    // appear.
    find("node_stepup/img_item").setVisible(!hero);
    find("node_stepup/img_hero").setVisible(hero);
    find("node_craft/img_fashion").setVisible(success_.subject == OptSuccess::Subject::Fashion);
}

void OptSucView::showSubject() {
    using Subject = OptSuccess::Subject;
    const Subject subject = success_.subject;
    find("node_item_info").setVisible(subject != Subject::Hero);
    find("node_item").setVisible(subject == Subject::Item);
    find("node_fashion").setVisible(subject == Subject::Fashion);
    find("node_shape").setVisible(subject == Subject::Hero);
    find("node_hero_info").setVisible(subject == Subject::Hero);

    if (subject == Subject::Hero) {
        find<Label>("node_hero_info/txt_name").setText(success_.name).setMaxWidth(nameWidth);
        find<Label>("node_hero_info/txt_lv").setText("lv." + std::to_string(success_.level));
        // The caller draws the figure; without a callback the anchor stays as the layout has it.
        // The icon frame is not read for a hero.
        if (success_.dressFigure) success_.dressFigure(find("node_shape"));
        return;
    }
    find<Label>("node_item_info/txt_item_name").setText(success_.name).setMaxWidth(nameWidth);
    auto& anchor = find(subject == Subject::Item ? "node_item" : "node_fashion");
    if (!success_.iconFrame.empty()) anchor.add<Image>(success_.iconFrame).setSize({iconSize, iconSize});
}

void OptSucView::showChanges() {
    auto& panel = find("node_attr");
    float top = panelTop;
    float bannerTop = 0;
    // Finds the lowest and highest edges of the banner's visible children. Hidden ones are left
    // out, or a picture meant for another subject would push the rows away.
    for (const auto& shown : find(bannerOf(success_.operation)).children())
        if (shown->visible()) {
            top = std::min(top, shown->boundsOnCanvas().y);
            bannerTop = std::max(bannerTop, shown->boundsOnCanvas().top());
        }
    // A hero's name plate may reach lower than the banner, and then the rows start under the plate
    // instead.
    if (success_.subject == OptSuccess::Subject::Hero)
        top = std::min(top, find("node_hero_info/img_name_bg").boundsOnCanvas().y);
    // Two rows of 40 over the bottom at 62 need a top of at least 142. With a top of 289 the rows
    // go below, the first at 289 - 40 - 2 = 247 and the next at 205. Otherwise, with a banner top
    // of 300, the first stands at 344 and the next at 386, so that further lines always move away
    // from the banner.
    const bool roomBelow = top - panelBottom >= 2 * rowHeight;
    const float firstRowY = roomBelow ? top - rowHeight - 2 : bannerTop + 4 + rowHeight;
    for (std::size_t index = 0; index < success_.changes.size(); ++index) {
        const OptSuccess::Change& change = success_.changes[index];
        Widget& row = screens().addLayout(panel, "res/ui/component/opt_suc_attr_item");
        const auto column = static_cast<float>(index % columns);
        const std::size_t lineIndex = index / columns;
        const auto line = static_cast<float>(lineIndex);
        row.setPosition({firstColumn + rowStep.x * column,
                         roomBelow ? firstRowY + rowStep.y * line : firstRowY - rowStep.y * line});
        row.find<Image>("img_attr").setFrame("res/attr_icon_" + std::to_string(change.attr) + ".png");
        row.find<Label>("txt_val_1").setText(std::to_string(change.before));
        row.find<Label>("txt_val_2").setText(std::to_string(change.after));
    }
}

}  // namespace palace
