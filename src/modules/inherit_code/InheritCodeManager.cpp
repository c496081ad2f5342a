/*
 * Passes requests for an inherit pair to the server and relays each answer to the caller's reply.
 * The login is asked of the device afresh for each issue or fetch, and the callbacks share
 * ownership of the manager until they are gone.
 */
#include "modules/inherit_code/InheritCodeManager.h"

namespace palace {
namespace {

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    // Text of blanks alone becomes empty, which the entry screen treats as missing. Without this
    // return, substr would throw on npos.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

std::optional<std::string> InheritCodeManager::accountHere() const {
    if (const auto login = hooks_.login ? hooks_.login() : std::nullopt) return login->account;
    return std::nullopt;
}

void InheritCodeManager::issue(Reply<InheritCode> reply) {
    const auto login = hooks_.login ? hooks_.login() : std::nullopt;
    // The reply is called here before issue() returns, and the held pair stays as it was.
    if (!login) return reply(ServerFailure::NotLoggedIn);
    server_.issueInheritCode(login->token, holding(std::move(reply)));
}

void InheritCodeManager::fetch(Reply<InheritCode> reply) {
    const auto login = hooks_.login ? hooks_.login() : std::nullopt;
    if (!login) return reply(ServerFailure::NotLoggedIn);
    server_.currentInheritCode(login->token, holding(std::move(reply)));
}

Reply<InheritCode> InheritCodeManager::holding(Reply<InheritCode> reply) {
    return [self = shared_from_this(), reply = std::move(reply)](const Answer<InheritCode>& answer) {
        // Stored before the reply runs, so the caller already finds the new pair in held(). A
        // failure leaves the earlier pair in place.
        if (answer) self->held_ = *answer;
        reply(answer);
    };
}

void InheritCodeManager::redeem(InheritCode pair, Reply<Login> reply) {
    server_.redeemInheritCode(std::move(pair),
                              [self = shared_from_this(), reply = std::move(reply)](const Answer<Login>& answer) {
                                  // The device is told of the new login first, so the reply runs
                                  // after the account has been handed over.
                                  if (answer && self->hooks_.redeemed) self->hooks_.redeemed(*answer);
                                  reply(answer);
                              });
}

void InheritCodeManager::finish() const {
    if (hooks_.finished) hooks_.finished();
}

InheritCode InheritCodeManager::typed(std::string_view id, std::string_view code) {
    return {std::string(trimmed(id)), std::string(trimmed(code))};
}

}  // namespace palace
