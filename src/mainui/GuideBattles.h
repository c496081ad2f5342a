// Where the tutorial sends its guide battles: to the game on top, which fights them. This client has no battles, and
// its stand-in says so.
#pragma once

#include <functional>

#include "component/Screens.h"

namespace palace {

class GuideBattles {
public:
    virtual ~GuideBattles() = default;

    /// Fights guide battle `battle`, and calls `finished` once it is over, however it went.
    virtual void fight(int battle, std::function<void()> finished) = 0;
};

/// Tells the player that there are no battles here, and lets the guide go on as if the battle had been fought.
class NoGuideBattles final : public GuideBattles {
public:
    explicit NoGuideBattles(Screens& screens) : screens_(screens) {}

    void fight(int battle, std::function<void()> finished) override;

private:
    Screens& screens_;
};

}  // namespace palace
