/*
 * Sets a new password for one account with the help of a mailed code. The window opens with the
 * receipt of a mailing already asked for, and starts by showing it; sendCode() asks for another,
 * and reset() checks the fields, sends them and, on success, hands the account back to the login
 * screen and closes. Both requests share request_, so one is not sent while the other still awaits
 * its answer.
 */
#include "login/LoginResetPwdView.h"

#include "component/ServerWords.h"
#include "login/LoginChangePswView.h"
#include "login/LoginConstants.h"
#include "login/LoginView.h"

namespace palace {
namespace {

constexpr Phrase codeSent{"If %s has a bound mailbox, a check code is on its way there.",
                          "若账号%s已绑定邮箱，校验码已发送至该邮箱。"};
// The 6 is written into both texts and does not follow mailCodeLength, which limits the field and
// decides the check in reset().
constexpr Phrase badCode{"The check code has 6 digits.", "校验码为6位数字。"};
constexpr Phrase resetDone{"The password of %s is reset. Please log in with the new one.",
                           "账号%s的密码已重置，请用新密码登录。"};

}  // namespace

LoginResetPwdView::LoginResetPwdView(Screens& screens, AccountContext& context, std::string account,
                                     const MailReceipt& receipt)
    : Window(screens, "res/ui/login/reset_pwd_view"),
      context_(context),
      account_(std::move(account)),
      code_(TextInput::over(find("Image_9_0_0"), {.maxLength = mailCodeLength, .fontSize = 20})),
      new_(passwordInput(find("Image_9_0"))),
      again_(passwordInput(find("Image_9"))),
      request_({&find<Button>("btn_code"), &find<Button>("btn_ok")}) {
    // The parameter account has been moved from by now, so the body reads account_.
    screens.showMessage(mailSentWords(receipt, codeSent, {account_}, screens.language()));
    find("btn_cancel").onTap([this] { close(); });
    find("btn_code").onTap([this] { sendCode(); });
    find("btn_ok").onTap([this] { reset(); });
    code_.onSubmit([this] { new_.focus(); });
    new_.onSubmit([this] { again_.focus(); });
    again_.onSubmit([this] { reset(); });
    code_.focus();
}

void LoginResetPwdView::sendCode() {
    if (!request_.start()) return;
    context_.server.mailResetCode(
        account_, whileOpen([this](const Answer<MailReceipt>& answer) {
            // Ended before the failure is looked at, so that either outcome allows the next
            // request.
            request_.end();
            if (!answer) return screens().showMessage(failureWords(answer.failure(), screens().language()));
            screens().showMessage(mailSentWords(*answer, codeSent, {account_}, screens().language()));
        }));
}

// The checks come before start(), so an entry refused here leaves request_ untouched and needs no
// end(). Only the length of the code is judged here; after a failure from the server the window
// stays open for another try.
void LoginResetPwdView::reset() {
    const Language language = screens().language();
    if (code_.text().size() != mailCodeLength) return screens().showMessage(text(badCode));
    if (auto fault = newPasswordFault(new_.text(), again_.text(), language)) return screens().showMessage(*fault);
    if (!request_.start()) return;
    context_.server.resetPassword(
        account_, code_.text(), new_.text(), whileOpen([this](const Answer<Done>& answer) {
            request_.end();
            if (!answer) return screens().showMessage(failureWords(answer.failure(), screens().language()));
            screens().showMessage(text(resetDone, {account_}));
            if (auto* login = screens().find<LoginView>()) login->showAccountLogin(account_);
            // Last, because the lines above still read account_ and screens() from this window.
            close();
        }));
}

}  // namespace palace
