/*
 * Runs the account-transfer windows and the steps between them. The hub leads to issuing a new
 * pair or fetching the current one, and either answer opens a window that shows the pair. The
 * entry window trims what was typed, asks before replacing a login, redeems the pair and then
 * opens the success window. Windows that send requests share one manager and each has its own
 * guard, which is started before the request and ended first thing in the answer.
 */
#include "modules/inherit_code/view/InheritCodeView.h"

#include "component/CfmBox.h"
#include "component/Screens.h"
#include "component/ServerWords.h"
#include "ui/Button.h"

namespace palace {
namespace {

constexpr Phrase emptyPair{"Please enter both the inherit ID and the inherit code.", "请输入继承ID和继承码。"};
constexpr Phrase replaceAccount{
    "This device plays as %s. Taking over the other account logs %s out here; its data "
    "stays on the server. Go on?",
    "本设备当前登录的账号为%s。继承数据后，%s将在本设备退出登录，其数据仍保留在服务器上。是否继续？"};

constexpr float valueWidth = 280;  // inside the 300 of its box
constexpr std::size_t longestTyped = 32;

// Serves both windows that show a pair, so their layouts must use the same names for the two
// labels and the close button.
void showPair(Window& window, const InheritCode& pair) {
    window.find<Label>("txt_inherit_id").setText(pair.id).setMaxWidth(valueWidth);
    window.find<Label>("txt_inherit_code").setText(pair.code).setMaxWidth(valueWidth);
    window.find("btn_close").onTap([&window] { window.close(); });
}

}  // namespace

InheritCodeView::InheritCodeView(Screens& screens, InheritCodes codes)
    : Window(screens, "res/ui/inherit_code/inherit_code_view"),
      codes_(std::move(codes)),
      request_({&find<Button>("node_check/btn_check")}) {
    find("btn_close").onTap([this] { close(); });
    find("node_public/btn_public").onTap([this] { this->screens().open<InheritCodePublicView>(codes_); });
    find("node_check/btn_check").onTap([this] {
        // A tap is dropped when the guard does not start, so a second fetch is not sent while one
        // is out.
        if (!request_.start()) return;
        codes_->fetch(whileOpen([this](const Answer<InheritCode>& answer) {
            // Ended before the answer is looked at, so a failure also leaves the button ready for
            // another try.
            request_.end();
            if (!answer) return this->screens().showMessage(failureWords(answer.failure(), this->screens().language()));
            // Shows the pair from this answer, not the one that the manager holds.
            this->screens().open<InheritCodeCheckView>(*answer);
        }));
    });
}

InheritCodePublicView::InheritCodePublicView(Screens& screens, InheritCodes codes)
    : Window(screens, "res/ui/inherit_code/inherit_code_public_view"),
      codes_(std::move(codes)),
      request_({&find<Button>("btn_confirm")}) {
    for (const char* name : {"btn_close", "btn_close_2"}) find(name).onTap([this] { close(); });
    find("btn_confirm").onTap([this] {
        if (!request_.start()) return;
        codes_->issue(whileOpen([this](const Answer<InheritCode>& answer) {
            request_.end();
            // On failure the window stays open under the message, and the player can confirm
            // again.
            if (!answer) return this->screens().showMessage(failureWords(answer.failure(), this->screens().language()));
            close();
            this->screens().open<InheritCodeConfirmView>(*answer);
        }));
    });
}

InheritCodeConfirmView::InheritCodeConfirmView(Screens& screens, const InheritCode& pair)
    : Window(screens, "res/ui/inherit_code/inherit_code_confirm_view") {
    showPair(*this, pair);
}

InheritCodeCheckView::InheritCodeCheckView(Screens& screens, const InheritCode& pair)
    : Window(screens, "res/ui/inherit_code/inherit_code_check_view") {
    showPair(*this, pair);
}

// Submitting the ID moves on to the code, and submitting the code does the same as the button.
// confirm() thus has two ways in, and the guard on the button alone would not cover the second.
InheritCodeInheritView::InheritCodeInheritView(Screens& screens, InheritCodes codes)
    : Window(screens, "res/ui/inherit_code/inherit_code_inherit_view"),
      codes_(std::move(codes)),
      id_(TextInput::over(find("img_inherit_id"), {.maxLength = longestTyped, .color = {255, 0, 0}})),
      code_(TextInput::over(find("img_inherit_code"), {.maxLength = longestTyped, .color = {255, 0, 0}})),
      request_({&find<Button>("btn_confirm")}) {
    find("btn_close").onTap([this] { close(); });
    find("btn_confirm").onTap([this] { confirm(); });
    id_.onSubmit([this] { code_.focus(); });
    code_.onSubmit([this] { confirm(); });
    id_.focus();
}

void InheritCodeInheritView::confirm() {
    const InheritCode pair = InheritCodeManager::typed(id_.text(), code_.text());
    // Tested after trimming, so a field with nothing but spaces counts as empty and no request is
    // made.
    if (pair.id.empty() || pair.code.empty()) return screens().showMessage(text(emptyPair));
    // Only asks whether a request is out and does not start one, because the player may still
    // decline in the box below. Starting here would leave the guard taken after a refusal.
    if (request_.out()) return;
    const auto here = codes_->accountHere();
    // With no login on the device there is nothing to replace, so the question is skipped.
    if (!here) return redeem(pair);
    // The account fills both places in the phrase. The pair is captured by value because this call
    // has returned by the time the player answers.
    screens().open<CfmBox>(text(replaceAccount, {*here, *here}), whileOpen([this, pair] { redeem(pair); }));
}

void InheritCodeInheritView::redeem(const InheritCode& pair) {
    // The guard is really taken here, after any question has been answered, so this holds for both
    // paths out of confirm().
    if (!request_.start()) return;
    codes_->redeem(pair, whileOpen([this](const Answer<Login>& answer) {
                       request_.end();
                       // After a failure the window keeps the typed pair, ready to be corrected.
                       if (!answer) return screens().showMessage(failureWords(answer.failure(), screens().language()));
                       close();
                       screens().open<InheritCodeIneritSuccessView>(codes_);
                   }));
}

InheritCodeIneritSuccessView::InheritCodeIneritSuccessView(Screens& screens, InheritCodes codes)
    : Window(screens, "res/ui/inherit_code/inherit_code_inherit_success_view"), codes_(std::move(codes)) {
    for (const char* name : {"btn_close", "btn_confirm"}) find(name).onTap([this] { close(); });
}

// Going on with the account hangs on the closing itself and not on a button, so both buttons lead
// to the same finish().
void InheritCodeIneritSuccessView::onClosed() {
    codes_->finish();
}

}  // namespace palace
