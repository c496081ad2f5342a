#include "login/AccountEntry.h"

namespace palace {

// Until the account screens stand, their names open the empty window frame that says they are not in this client.

void openLogin(Screens& screens, AccountContext&) {
    screens.openView("LoginView");
}

void openTransferHub(Screens& screens, AccountContext&) {
    screens.openView("InheritView");
}

}  // namespace palace
