// A network outside the game through which a player signs in or links an account: Facebook, QQ.
#pragma once

#include <functional>
#include <string>

namespace palace {

enum class SocialNetwork { facebook, qq };

enum class SocialStatus { Connected, Cancelled, Failed, Unavailable };

struct SocialReport {
    SocialStatus status;
    std::string identity{};  // the network's own name for the player, when connected
};

class SocialService {
public:
    using Report = std::function<void(const SocialReport&)>;

    virtual ~SocialService() = default;

    /// Asks the player to sign in with the network. The report comes on the game thread, at once or later.
    virtual void connect(SocialNetwork network, Report report) = 0;
};

/// The stand-in on a device that has none of these networks.
class NoSocialService final : public SocialService {
public:
    void connect(SocialNetwork, Report report) override { report({SocialStatus::Unavailable}); }
};

}  // namespace palace
