// What a status strip shows of the device: its clock, its battery and its network.
#pragma once

#include <optional>

namespace palace {

/// The time on the device's own clock, in its own time zone.
struct DeviceTime {
    int hour = 0;
    int minute = 0;
};

/// A cable counts as `wifi`.
enum class NetworkKind { none, wifi, mobile };

class DeviceStatus {
public:
    virtual ~DeviceStatus() = default;

    virtual DeviceTime time() = 0;

    /// None on a device without a battery.
    virtual std::optional<int> batteryPercent() = 0;

    virtual NetworkKind network() = 0;
};

}  // namespace palace
