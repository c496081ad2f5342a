/*
 * Draws start-up progress and start-up failure in the same place. showProgress() and showFailure()
 * both restyle the label lb_process and switch the bar's parts and the retry button in opposite
 * ways, so either can follow the other. The update manager drives the calls, and its steps also
 * ask for the backdrop until the picture is ready. The label's height and colour from the layout
 * are saved at construction, since a failure overwrites both.
 */
#include "login/LoginUpdateView.h"

#include "component/Palette.h"
#include "component/Screens.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/Label.h"
#include "ui/LoadingBar.h"

namespace palace {
namespace {

constexpr Phrase installed{"Installed version: %s", "当前版本号：%s"};
constexpr Phrase newest{"Newest version: %s", "最新版本号：%s"};
constexpr Phrase retryTitle{"Try again", "重 试"};

constexpr Color failureColor{255, 226, 160};
constexpr float reasonWidth = 900;
constexpr std::string_view backdropName = "img_backdrop";
constexpr float backdropFadeSeconds = 0.25f;
constexpr Vec2 retryPlace{667, 96};  // where the bar stands, which a failure hides
constexpr Vec2 progressAnchor = centerAnchor;
constexpr Vec2 reasonAnchor{0.5f, 0};  // a reason of several lines grows upwards from above the button
constexpr float reasonBottom = 130;
constexpr const char* barParts[] = {"Image_3", "bar_process", "img_process_flag"};

}  // namespace

LoginUpdateView::LoginUpdateView(Screens& screens, std::string_view installedVersion)
    : Window(screens, "res/ui/login/login_update_view", WindowKind::scene),
      progressY_(find("lb_process").position().y),
      progressColor_(find<Label>("lb_process").color()) {
    showBackdropOnceRead();

    find<Label>("lb_version_cur").setText(text(installed, {std::string(installedVersion)}));
    find("lb_version_new").setVisible(false);

    showProgress("", 0);
}

void LoginUpdateView::showProgress(std::string_view step, int percent) {
    percent_ = std::clamp(percent, 0, 100);
    auto& bar = find<LoadingBar>("bar_process");
    bar.setPercent(static_cast<float>(percent_));
    // The bar's position is taken as its middle. For a bar 800 wide at x = 667, left is 267, and
    // at 25 percent the marker stands at 267 + 200 = 467.
    const float left = bar.position().x - bar.size().x / 2;
    auto& flag = find("img_process_flag");
    flag.setPosition({left + bar.size().x * static_cast<float>(percent_) / 100, flag.position().y});
    auto& label = find<Label>("lb_process");
    // Takes back the wrapping and the colour that showFailure() sets; the next line takes back its
    // anchor and height.
    label.setWrapWidth(0).setColor(progressColor_).setText(concat(step, "...", percent_, '%'));
    label.setAnchor(progressAnchor).setPosition({label.position().x, progressY_});
    for (const char* part : barParts) find(part).setVisible(true);
    // The button is first made by a failure, so there may be none to hide.
    if (Widget* retry = root().child("btn_retry")) retry->setVisible(false);
}

bool LoginUpdateView::hasBackdrop() const {
    return root().child(backdropName) != nullptr;
}

bool LoginUpdateView::showBackdropOnceRead() {
    // The manager's step() calls this again and again; without this return each call would add
    // another picture.
    if (hasBackdrop()) return true;
    if (!root().canvas().frames().ready(backdropFrame)) return false;
    // The name given here is what hasBackdrop() looks for. As the picture is added after the
    // layout's widgets, it must also be sent to the back, or it would cover them.
    auto& backdrop = root().add<Image>(backdropFrame);
    backdrop.setPosition(canvasCenter).setName(backdropName).setOpacity(0);
    backdrop.sendToBack();
    backdrop.fadeTo(1, backdropFadeSeconds);
    return true;
}

void LoginUpdateView::showNewestVersion(std::string_view version) {
    find<Label>("lb_version_new").setText(text(newest, {std::string(version)}));
    find("lb_version_new").setVisible(true);
}

void LoginUpdateView::showFailure(std::string_view reason, Callback retry) {
    auto& label = find<Label>("lb_process");
    label.setColor(failureColor).setAlign(Align::center).setWrapWidth(reasonWidth).setText(reason);
    label.setAnchor(reasonAnchor).setPosition({label.position().x, reasonBottom});
    for (const char* part : barParts) find(part).setVisible(false);
    // Made only when it is needed, so that a start-up that goes well loads none of its art.
    if (!root().child("btn_retry")) {
        auto& made = root().add<Button>("res/login_btn_1_up.png", "res/login_btn_1_down.png");
        made.setTitle(text(retryTitle)).setTitleColor(palette::title).setName("btn_retry");
        made.setSize({138, 58}).setPosition(retryPlace);
    }
    // Found by name, since it may have been made by an earlier failure; the handler set here
    // carries the retry of the present one.
    auto& button = find<Button>("btn_retry");
    button.setVisible(true).onTap([this, retry = std::move(retry)] {
        // Hidden before retry() runs, because the new attempt may fail in its turn and show the
        // button again.
        find("btn_retry").setVisible(false);
        if (retry) retry();
    });
}

}  // namespace palace
