/*
 * The view is built on the caller's session, which must outlive it.
 */
#include "mainui/MainEntry.h"

#include "mainui/MainUIView.h"

namespace palace {

void enterGame(Screens& screens, GameSession& session) {
    screens.open<MainUIView>(session);
}

}  // namespace palace
