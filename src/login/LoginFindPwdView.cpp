#include "login/LoginFindPwdView.h"

#include "component/ServerWords.h"
#include "login/LoginConstants.h"
#include "login/LoginResetPwdView.h"

namespace palace {

LoginFindPwdView::LoginFindPwdView(Screens& screens, AccountContext& context, std::string account)
    : Window(screens, "res/ui/login/find_pwd_view"),
      context_(context),
      account_(TextInput::over(find("Image_9"), {.maxLength = accountNameLength.most, .fontSize = 20})),
      request_({&find<Button>("btn_ok")}) {
    account_.setText(account);
    find("btn_cancel").onTap([this] { close(); });
    find("btn_ok").onTap([this] { verify(); });
    account_.onSubmit([this] { verify(); });
    account_.focus();
}

void LoginFindPwdView::verify() {
    const std::string account = account_.text();
    if (auto fault = accountNameFault(account, screens().language())) return screens().showMessage(*fault);
    if (!request_.start()) return;
    context_.server.mailResetCode(
        account, whileOpen([this, account](const Answer<MailReceipt>& answer) {
            request_.end();
            if (!answer) return screens().showMessage(failureWords(answer.failure(), screens().language()));
            close();
            screens().open<LoginResetPwdView>(context_, account, *answer);
        }));
}

}  // namespace palace
