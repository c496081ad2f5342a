/*
 * Opens the login screen and the account-transfer windows. Both transfer windows get a manager
 * whose hooks find the login in use, replace it with the redeemed one and lead back to the login
 * screen.
 */
#include "login/AccountEntry.h"

#include "login/LoginManager.h"
#include "login/LoginView.h"
#include "login/OrvastSdkView.h"
#include "modules/inherit_code/view/InheritCodeView.h"

namespace palace {

void openLogin(Screens& screens, AccountContext& context) {
    // Opened first in either mode, so that the SDK panels lie over it.
    auto& view = screens.open<LoginView>(context);
    const auto& remembered = context.home.login();
    if (context.ui == AccountUi::forms) {
        if (remembered) view.resume(*remembered);
        return;
    }
    auto& panels = screens.open<OrvastSdkView>(context, OrvastSdkView::Panel::choice);
    if (remembered) panels.resume(*remembered);
}

namespace {

// The hooks keep references to the screens and the context, so both must outlive the manager.
InheritCodes transferCodes(Screens& screens, AccountContext& context) {
    InheritCodeHooks hooks{
        .login = [&screens, &context]() -> std::optional<Login> {
            // A login held by an open login screen comes before the remembered one.
            if (const auto* view = screens.find<LoginView>(); view && view->login()) return view->login();
            return context.home.login();
        },
        .redeemed =
            [&screens, &context](const Login& login) {
                const auto* view = screens.find<LoginView>();
                const auto before = view && view->login() ? view->login() : context.home.login();
                // The old login is ended only if its token differs; logging out an equal one would
                // end the login just redeemed. The answer is ignored, so a failure does not hold
                // up the takeover.
                if (before && before->token != login.token)
                    context.server.logOut(before->token, [](const Answer<Done>&) {});
                rememberLogin(screens, context, login);
            },
        .finished = [&screens, &context] { openLogin(screens, context); },
    };
    return std::make_shared<InheritCodeManager>(context.server, std::move(hooks));
}

}  // namespace

void openTransferHub(Screens& screens, AccountContext& context) {
    screens.open<InheritCodeView>(transferCodes(screens, context));
}

void openCodeEntry(Screens& screens, AccountContext& context) {
    screens.open<InheritCodeInheritView>(transferCodes(screens, context));
}

}  // namespace palace
