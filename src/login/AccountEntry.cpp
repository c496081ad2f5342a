#include "login/AccountEntry.h"

#include "login/LoginView.h"

namespace palace {

void openLogin(Screens& screens, AccountContext& context) {
    auto& view = screens.open<LoginView>(context);
    if (const auto& remembered = context.home.login()) view.resume(*remembered);
}

void openTransferHub(Screens& screens, AccountContext&) {
    screens.openView("InheritView");
}

}  // namespace palace
