/*
 * Answers each question afresh from the system, keeping nothing between calls.
 */
#include "platform/sdl/SdlDeviceStatus.h"

#include <SDL.h>

#include <ctime>
#include <fstream>

namespace palace {

DeviceTime SdlDeviceStatus::time() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_hour, local.tm_min};
}

std::optional<int> SdlDeviceStatus::batteryPercent() {
    // A negative value means that SDL cannot tell the charge.
    int percent = -1;
    SDL_GetPowerInfo(nullptr, &percent);
    return percent < 0 ? std::nullopt : std::optional(percent);
}

NetworkKind SdlDeviceStatus::network() {
    NetworkKind found = NetworkKind::none;
    std::error_code unreadable;
    // An unreadable folder yields no entries, hence no network.
    for (const auto& interface : std::filesystem::directory_iterator(interfaces_, unreadable)) {
        const std::string name = interface.path().filename();
        // An interface that is down may refuse the read, which leaves 0 and skips it.
        int carrier = 0;
        std::ifstream(interface.path() / "carrier") >> carrier;
        if (name == "lo" || carrier != 1) continue;
        // Anything not named like a modem, `eth0` included, counts as wifi and ends the search, so
        // it beats mobile in whatever order the folders come.
        if (!name.starts_with("ww") && !name.starts_with("rmnet") && !name.starts_with("ppp")) return NetworkKind::wifi;
        found = NetworkKind::mobile;
    }
    return found;
}

}  // namespace palace
