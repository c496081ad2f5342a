#include "login/LoginChangePswView.h"

#include "component/ServerWords.h"
#include "login/LoginConstants.h"

namespace palace {
namespace {

constexpr Phrase noOldPassword{"Please enter your old password.", "请输入旧密码。"};
constexpr Phrase mismatch{"The two new passwords differ.", "两次输入的新密码不一致。"};
constexpr Phrase changed{"Your password is changed. Your other devices will have to log in again.",
                         "密码已修改，其他设备需重新登录。"};

}  // namespace

std::optional<std::string> newPasswordFault(const std::string& password, const std::string& again, Language language) {
    if (auto fault = passwordFault(password, language)) return fault;
    if (password != again) return mismatch.in(language);
    return std::nullopt;
}

TextInput& passwordInput(Widget& marker) {
    return TextInput::over(marker, {.masked = true, .maxLength = passwordLength.most, .fontSize = 20});
}

LoginChangePswView::LoginChangePswView(Screens& screens, AccountContext& context, Login login)
    : Window(screens, "res/ui/login/psw_change_view"),
      context_(context),
      login_(std::move(login)),
      old_(passwordInput(find("Image_9_0_0"))),
      new_(passwordInput(find("Image_9_0"))),
      again_(passwordInput(find("Image_9"))),
      request_({&find<Button>("btn_ok")}) {
    find("btn_cancel").onTap([this] { close(); });
    find("btn_ok").onTap([this] { change(); });
    old_.onSubmit([this] { new_.focus(); });
    new_.onSubmit([this] { again_.focus(); });
    again_.onSubmit([this] { change(); });
    old_.focus();
}

void LoginChangePswView::change() {
    const Language language = screens().language();
    if (old_.text().empty()) return screens().showMessage(text(noOldPassword));
    if (auto fault = newPasswordFault(new_.text(), again_.text(), language)) return screens().showMessage(*fault);
    if (!request_.start()) return;
    context_.server.changePassword(
        login_.token, old_.text(), new_.text(), whileOpen([this](const Answer<Done>& answer) {
            request_.end();
            if (!answer) return screens().showMessage(failureWords(answer.failure(), screens().language()));
            screens().showMessage(text(changed));
            close();
        }));
}

}  // namespace palace
