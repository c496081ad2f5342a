#include "login/AccountEntry.h"

#include "login/LoginView.h"
#include "login/OrvastSdkView.h"

namespace palace {

void openLogin(Screens& screens, AccountContext& context) {
    auto& view = screens.open<LoginView>(context);
    const auto& remembered = context.home.login();
    if (context.ui == AccountUi::forms) {
        if (remembered) view.resume(*remembered);
        return;
    }
    auto& panels = screens.open<OrvastSdkView>(context, OrvastSdkView::Panel::choice);
    if (remembered) panels.resume(*remembered);
}

void openTransferHub(Screens& screens, AccountContext&) {
    screens.openView("InheritView");
}

}  // namespace palace
