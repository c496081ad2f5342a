#include "login/LoginController.h"

#include "component/ServerWords.h"
#include "login/LoginConstants.h"

namespace palace {
namespace {

constexpr Phrase endedWords{"The login of %s has ended. Please log in again.", "%s的登录已失效，请重新登录。"};

}  // namespace

void logInWith(AccountContext& context, const std::string& account, const std::string& password, Reply<Login> reply) {
    if (!looksLikeAccountName(account) || !looksLikePassword(password)) return reply(ServerFailure::WrongLogin);
    context.server.logIn(account, password, std::move(reply));
}

bool loginEnded(const ServerFailure& failure) {
    return failure.reason == ServerFailure::WrongLogin || failure.reason == ServerFailure::NotLoggedIn;
}

void resumeLogin(AccountContext& context, const Login& remembered, Reply<Login> reply) {
    context.server.resumeLogin(remembered.token, [&context, reply = std::move(reply)](const Answer<Login>& answer) {
        if (!answer && loginEnded(answer.failure())) {
            try {
                context.home.forget();
            } catch (const DeviceHomeError&) {
                // The next start asks the server again, and is told the same.
            }
        }
        reply(answer);
    });
}

std::string resumeFailureWords(const ServerFailure& failure, const Login& remembered, Language language) {
    if (loginEnded(failure)) return endedWords.in(language, {remembered.account});
    return failureWords(failure, language);
}

}  // namespace palace
