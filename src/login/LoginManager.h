// The account in use on this device, as every account screen changes it: entering an account remembers its login and
// leads the road on; leaving it ends the login and asks for another.
#pragma once

#include "component/RequestGuard.h"
#include "login/AccountEntry.h"
#include "ui/Label.h"

namespace palace {

/// Remembers the login on the device and in the list of its accounts, puts the login screen in its logged-in state,
/// and calls `context.loggedIn`. A device that cannot write its record is told so; the login holds for this run.
void enterAccount(Screens& screens, AccountContext& context, const Login& login);

/// Only remembers the login on the device, as `enterAccount` does, for a login that leads on later.
void rememberLogin(Screens& screens, AccountContext& context, const Login& login);

/// Ends the login on the server and on the device, and shows the way to log in again: the login screen's first state,
/// or the account-SDK panels.
void leaveAccount(Screens& screens, AccountContext& context, const Login& login);

/// The words for a mail that the server has sent, naming the folder where it lands on a server that sends none.
std::string mailSentWords(const MailReceipt& receipt, const Phrase& sent, const std::vector<std::string>& values,
                          Language language);

/// A line of text that does something when tapped, added by a controller where its layout has no control for it.
Label& addTextLink(Widget& parent, std::string_view text, Vec2 position, Callback onTap);

/// Signs in with Facebook or QQ through the device, and says in words what came of it. The game's server does not take
/// their logins, so even a connected network leads nowhere yet; a device without them says that they are unavailable.
void signInWith(Screens& screens, const AccountContext& context, SocialNetwork network);
void reportSocial(Screens& screens, SocialNetwork network, const SocialReport& report);

}  // namespace palace
