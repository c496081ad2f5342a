// The requests of the login road that both account front ends make, the login screen's forms and the account-SDK
// panels, with what their answers change on the device.
#pragma once

#include "login/AccountEntry.h"

namespace palace {

/// Logs in with a name and a password. A name or a password that no account can have is refused at once, in the same
/// words as an unknown account or a wrong password.
void logInWith(AccountContext& context, const std::string& account, const std::string& password, Reply<Login> reply);

/// Asks the server whether the remembered login still holds. One that the server has ended is forgotten on the device.
void resumeLogin(AccountContext& context, const Login& remembered, Reply<Login> reply);

/// Why the remembered login was not resumed, in words.
std::string resumeFailureWords(const ServerFailure& failure, const Login& remembered, Language language);

/// Whether the server has ended the login, so that the account must be logged in again.
bool loginEnded(const ServerFailure& failure);

}  // namespace palace
