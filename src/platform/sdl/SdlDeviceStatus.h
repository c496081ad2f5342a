// The device's status: the battery from SDL, the clock from the C library, the network from the kernel's own list.
#pragma once

#include <filesystem>

#include "platform/DeviceStatus.h"

namespace palace {

class SdlDeviceStatus final : public DeviceStatus {
public:
    /// `interfaces` holds one folder for each network interface.
    explicit SdlDeviceStatus(std::filesystem::path interfaces = "/sys/class/net")
        : interfaces_(std::move(interfaces)) {}

    DeviceTime time() override;
    std::optional<int> batteryPercent() override;
    NetworkKind network() override;

private:
    std::filesystem::path interfaces_;
};

}  // namespace palace
