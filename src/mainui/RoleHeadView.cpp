/*
 * Writes a role's name, level and portrait into the head frame on each call of show, and opens the
 * VIP window from a button wired once.
 */
#include "mainui/RoleHeadView.h"

#include "component/Screens.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Label.h"

namespace palace {
namespace {

constexpr float nameWidth = 180;
constexpr float portraitSize = 82;

}  // namespace

RoleHeadView::RoleHeadView(Screens& screens, Widget& root) : root_(root) {
    root.find<Button>("btn_vip_show").onTap([&screens] { screens.openView("VipView"); });
}

std::string RoleHeadView::portraitFrame(const Role& role) {
    // Head icons are 1000 x d + n: d 1 for a man and 2 for a woman.
    const int first = role.sex == 1 ? 1001 : 2001;
    // Career 1, like 0 or less, takes the first icon; sex 2 with career 3 gives 2001 + 2, so
    // head_icon_2003.
    return "res/head_icon_" + std::to_string(first + std::max(0, role.career - 1)) + ".png";
}

void RoleHeadView::show(const Role& role) {
    root_.find<Label>("lb_name").setText(role.name).setMaxWidth(nameWidth);
    root_.find<Label>("lb_level").setText(std::to_string(role.level)).setMaxWidth(30);
    auto& anchor = root_.find("node_role_icon");
    // Without this, each call would add another portrait to the same anchor.
    anchor.removeChildren();
    anchor.add<Image>(portraitFrame(role)).setSize({portraitSize, portraitSize});
}

}  // namespace palace
