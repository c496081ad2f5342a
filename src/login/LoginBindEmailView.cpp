#include "login/LoginBindEmailView.h"

#include "component/ServerWords.h"
#include "login/LoginConstants.h"

namespace palace {
namespace {

constexpr Phrase badEmail{"Please enter a mailbox address, such as name@example.com.",
                          "请输入邮箱地址，例如 name@example.com。"};
constexpr Phrase badCode{"The check code has 6 digits.", "校验码为6位数字。"};
constexpr Phrase codeSent{"A check code was sent to %s.", "校验码已发送至%s。"};
constexpr Phrase bound{"The mailbox %s is now bound to your account.", "邮箱%s已绑定到您的账号。"};

}  // namespace

LoginBindEmailView::LoginBindEmailView(Screens& screens, AccountContext& context, Login login)
    : Window(screens, "res/ui/login/bind_email_view"),
      context_(context),
      login_(std::move(login)),
      email_(TextInput::over(find("Image_9_0"), {.maxLength = emailLength.most, .fontSize = 20})),
      code_(TextInput::over(find("Image_9"), {.maxLength = mailCodeLength, .fontSize = 20})),
      request_({&find<Button>("btn_code"), &find<Button>("btn_bind")}) {
    find("btn_cancel").onTap([this] { close(); });
    find("btn_code").onTap([this] { sendCode(); });
    find("btn_bind").onTap([this] { bind(); });
    email_.onSubmit([this] { sendCode(); });
    code_.onSubmit([this] { bind(); });
    email_.focus();
}

void LoginBindEmailView::sendCode() {
    const std::string email = email_.text();
    if (!looksLikeEmail(email)) return screens().showMessage(text(badEmail));
    if (!request_.start()) return;
    context_.server.mailBindCode(
        login_.token, email, whileOpen([this, email](const Answer<MailReceipt>& answer) {
            request_.end();
            if (!answer) return screens().showMessage(failureWords(answer.failure(), screens().language()));
            screens().showMessage(mailSentWords(*answer, codeSent, {email}, screens().language()));
            code_.focus();
        }));
}

void LoginBindEmailView::bind() {
    const std::string email = email_.text();
    const std::string code = code_.text();
    if (!looksLikeEmail(email)) return screens().showMessage(text(badEmail));
    if (code.size() != mailCodeLength) return screens().showMessage(text(badCode));
    if (!request_.start()) return;
    context_.server.bindEmail(
        login_.token, email, code, whileOpen([this, email](const Answer<Done>& answer) {
            request_.end();
            if (!answer) return screens().showMessage(failureWords(answer.failure(), screens().language()));
            screens().showMessage(text(bound, {email}));
            close();
        }));
}

}  // namespace palace
