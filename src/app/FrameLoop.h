// The client's loop: events in, time on, a picture out.
#pragma once

#include <chrono>

#include "component/Screens.h"
#include "platform/sdl/SdlDisplay.h"

namespace palace {

class FrameLoop {
public:
    FrameLoop(SdlDisplay& display, Screens& screens);

    /// Draws the screen if it has changed, sleeps until the next frame is due, and runs that frame. Returns false once
    /// the player has closed the window.
    bool step();

private:
    using Clock = std::chrono::steady_clock;

    SdlDisplay& display_;
    Screens& screens_;
    Clock::time_point lastFrame_ = Clock::now();
};

}  // namespace palace
