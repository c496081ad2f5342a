// Carrying an account to another device: the pair of an inherit ID and code that the old device issues and the new one
// redeems. The manager keeps the pair last issued or fetched and makes the three requests to the game's server.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/GameServer.h"

namespace palace {

/// What the manager needs of the device that it runs on.
struct InheritCodeHooks {
    /// The login in use on this device, if any.
    std::function<std::optional<Login>()> login;
    /// The redeemed account has come to this device, in place of the login in use.
    std::function<void(const Login& login)> redeemed;
    /// The player has read that the data was taken over.
    std::function<void()> finished = {};
};

/// Made with `std::make_shared`, so that an answer that comes after the screens have closed still finds it.
class InheritCodeManager : public std::enable_shared_from_this<InheritCodeManager> {
public:
    InheritCodeManager(GameServer& server, InheritCodeHooks hooks) : server_(server), hooks_(std::move(hooks)) {}

    /// The pair last issued or fetched on this device.
    const std::optional<InheritCode>& held() const { return held_; }

    /// The account in use on this device, which a redemption would replace.
    std::optional<std::string> accountHere() const;

    /// Issues a new pair, which makes every earlier one useless.
    void issue(Reply<InheritCode> reply);
    /// The account's newest pair.
    void fetch(Reply<InheritCode> reply);
    /// Takes the account of the pair to this device. The pair is used up.
    void redeem(InheritCode pair, Reply<Login> reply);

    void finish() const;

    /// A typed pair without the blanks at either end.
    static InheritCode typed(std::string_view id, std::string_view code);

private:
    Reply<InheritCode> holding(Reply<InheritCode> reply);

    GameServer& server_;
    InheritCodeHooks hooks_;
    std::optional<InheritCode> held_;
};

}  // namespace palace
