#include "app/FrameLoop.h"

#include <thread>

namespace palace {
namespace {

/// After a stall, moves go on from where they were rather than jump to their ends.
constexpr float longestFrameSeconds = 0.25f;

/// A little under a sixtieth of a second, so that a display's own rhythm sets the pace where there is one.
constexpr std::chrono::milliseconds framePeriod{16};

}  // namespace

FrameLoop::FrameLoop(SdlDisplay& display, Screens& screens) : display_(display), screens_(screens) {
    screens_.handle(ViewEvent{display_.size()});
}

bool FrameLoop::step() {
    screens_.canvas().present();
    std::this_thread::sleep_until(lastFrame_ + framePeriod);

    while (const auto event = display_.nextEvent()) {
        if (std::holds_alternative<QuitEvent>(*event)) return false;
        screens_.handle(*event);
    }
    const Clock::time_point now = Clock::now();
    screens_.update(std::min(std::chrono::duration<float>(now - lastFrame_).count(), longestFrameSeconds));
    lastFrame_ = now;
    return true;
}

}  // namespace palace
