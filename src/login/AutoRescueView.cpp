/*
 * Runs a content check on another thread while a dialog waits for it. A repeating action on the
 * root polls the future, so the widgets are touched on the game thread alone. The result, or the
 * error that the check threw, replaces the waiting words, and the button is enabled again. If the
 * dialog closes early, the unfinished future is handed to the screens.
 */
#include "login/AutoRescueView.h"

#include "component/Palette.h"
#include "component/Screens.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Utf8.h"

namespace palace {
namespace {

constexpr Phrase title{"Repair", "修复"};
constexpr Phrase checkingWords{"Checking the game's content…", "正在检查游戏内容…"};
constexpr Phrase soundWords{"The game's content is sound. Nothing needs repairing.", "游戏内容完好，无需修复。"};
constexpr Phrase faultWords{
    "%s faults were found in the game's content. Reinstall the game to repair it.\nThe first: %s",
    "游戏内容中发现%s处问题，请重新安装游戏以修复。\n第一处：%s"};
constexpr Phrase failedWords{"The check could not be run: %s", "无法进行检查：%s"};
constexpr Phrase noCheckWords{"This client has no check of its content.", "本客户端没有内容检查功能。"};

constexpr Vec2 panelSize{576, 300};
constexpr Vec2 panelCenter{667, 379};
constexpr Vec2 innerSize{524, 150};
constexpr float messageWidth = 480;
constexpr std::size_t longestShown = 400;  // characters of the first fault

}  // namespace

AutoRescueView::AutoRescueView(Screens& screens, Check check) : Window(screens, {}) {
    auto& panel = root().add<Image>("res/login_bg_1.png");
    panel.setInsets({113, 113, 16, 16}).setSize(panelSize).setPosition(panelCenter).setTouchEnabled(true);
    panel.setName("Image_2");
    root().add<Image>("res/login_bg_2.png").setInsets({43, 43, 44, 44}).setSize(innerSize).setPosition({667, 393});
    root().add<Image>("res/login_title_bg_1.png").setPosition({667, 496});
    root().add<Label>(text(title), 24, palette::title).setPosition({667, 496}).setName("txt_title");
    auto& message = root().add<Label>(text(checkingWords), 22, palette::body);
    message.setWrapWidth(messageWidth, 4).setPosition({667, 393}).setName("txt_content");
    auto& ok = root().add<Button>("res/login_btn_1_up.png", "res/login_btn_1_down.png");
    ok.setInsets({15, 11, 108, 36}).setSize({138, 58}).setPosition({667, 268}).setName("btn_ok");
    ok.setTitle("确 定").setTitleColor(palette::title).onTap([this] {
        if (!checking()) close();
    });

    // With no check nothing is started, and the button stays enabled to close the dialog.
    if (!check) {
        message.setText(text(noCheckWords));
        return;
    }
    ok.setEnabled(false);
    running_ = std::async(std::launch::async, std::move(check));
    root().every(0, [this] {
        // A wait of zero seconds asks without blocking the frame. Taking the result below leaves
        // the future invalid, so later polls return here and the result is reported once.
        if (!running_.valid() || running_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        try {
            // Taking the result rethrows on this thread what the check threw.
            report(running_.get());
        } catch (const std::exception& error) {
            find<Label>("txt_content").setText(text(failedWords, {error.what()}));
        }
        find<Button>("btn_ok").setEnabled(true);
    });
}

// The back key can close the dialog while the check still runs. The destructor of a future from
// std::async waits for its task, so destroying it with the window would stall the game.
void AutoRescueView::onClosed() {
    if (!running_.valid()) return;
    // Shared, because std::function needs a callable that can be copied and a future cannot be.
    auto left = std::make_shared<std::future<std::vector<std::string>>>(std::move(running_));
    screens().attach(
        {.deliver = [] {},
         .pending = [left] { return left->wait_for(std::chrono::seconds(0)) != std::future_status::ready; }});
}

void AutoRescueView::report(const std::vector<std::string>& faults) {
    auto& message = find<Label>("txt_content");
    if (faults.empty()) {
        message.setText(text(soundWords));
        return;
    }
    // Cut by code points, not bytes, so that a Chinese character is not split in the middle.
    std::u32string first = decodeUtf8(faults.front());
    if (first.size() > longestShown) first = first.substr(0, longestShown) + U"…";
    message.setText(text(faultWords, {std::to_string(faults.size()), encodeUtf8(first)}));
    // The words may be 150 - 16 = 134 high. From size 22 the font shrinks by 1 and is measured
    // again, down to 12 at the least; a text too tall even then stays at 12.
    while (message.size().y > innerSize.y - 16 && message.style().fontSize > 12)
        message.setFontSize(message.style().fontSize - 1);
}

}  // namespace palace
