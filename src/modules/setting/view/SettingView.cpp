/*
 * Builds a window with a hint and one button, whose tap runs the callback that the caller passed
 * in.
 */
#include "modules/setting/view/SettingView.h"

#include "component/Palette.h"
#include "component/Screens.h"
#include "ui/Button.h"
#include "ui/Label.h"

namespace palace {
namespace {

constexpr Phrase title{"Settings", "设置"};
constexpr Phrase transfer{"Move Account", "账号转移"};
constexpr Phrase transferHint{"Take this account to another device with an inherit ID and code.",
                              "凭继承ID与继承码，将本账号转移到其他设备。"};

}  // namespace

SettingView::SettingView(Screens& screens, std::function<void()> openTransferHub)
    : WindowFrame(screens, title.in(screens.language())) {
    auto& hint = content().add<Label>(text(transferHint), 26, palette::body);
    hint.setMaxWidth(900).setPosition(canvasCenter + Vec2{0, 70});
    auto& button = content().add<Button>("res/btn_1_up.png", "res/btn_1_down.png");
    button.setInsets({15, 11, 108, 36}).setSize({240, 64});
    button.setTitle(text(transfer)).setTitleSize(26).setTitleColor(palette::title);
    button.setName("btn_transfer").setPosition(canvasCenter - Vec2{0, 20});
    // The callback moves into the handler, which thus owns whatever it captured; the view holds no
    // other copy. Calling an empty `std::function` would throw, so the handler tests it and a tap
    // then does nothing.
    button.onTap([openTransferHub = std::move(openTransferHub)] {
        if (openTransferHub) openTransferHub();
    });
}

}  // namespace palace
