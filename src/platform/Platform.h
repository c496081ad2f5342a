// Everything that the screens know of the device they run on. A test replaces any one member with its own.
#pragma once

#include <functional>
#include <string_view>

#include "platform/Audio.h"
#include "platform/DeviceStatus.h"
#include "platform/Font.h"
#include "platform/Input.h"
#include "platform/Renderer.h"

namespace palace {

/// Takes one line about a fault that the client can live with.
using LogSink = std::function<void(std::string_view line)>;

struct Platform {
    Renderer& renderer;
    ImageFiles& images;
    Font& font;
    Keyboard& keyboard;
    Audio& audio;
    Microphone& microphone;
    DeviceStatus& status;
    LogSink log;
};

}  // namespace palace
