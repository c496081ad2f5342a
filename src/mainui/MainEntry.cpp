#include "mainui/MainEntry.h"

namespace palace {

// Until the main screen stands, its name opens the empty window frame that says it is not in this client.
void enterGame(Screens& screens, GameSession&) {
    screens.openView("MainView");
}

}  // namespace palace
