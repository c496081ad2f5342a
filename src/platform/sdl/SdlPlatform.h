// The whole device on SDL2, OpenGL ES 2 and FreeType. A process has one at a time.
#pragma once

#include "platform/Platform.h"
#include "platform/sdl/FreeTypeFont.h"
#include "platform/sdl/GlesRenderer.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlDeviceStatus.h"
#include "platform/sdl/SdlDisplay.h"
#include "platform/sdl/SdlImageFiles.h"

namespace palace {

struct SdlPlatform {
    SdlPlatform(PixelSize window, SdlDisplay::Mode mode, const std::filesystem::path& fontFile,
                const std::filesystem::path& soundFolder, LogSink sink)
        : log(std::move(sink)), display(window, mode), renderer(display), font(fontFile), audio(soundFolder, log) {}

    Platform interfaces() { return {renderer, images, font, display, audio, microphone, status, log}; }

    LogSink log;
    SdlDisplay display;
    GlesRenderer renderer;
    SdlImageFiles images;
    FreeTypeFont font;
    SdlAudio audio;
    SdlMicrophone microphone;
    SdlDeviceStatus status;
};

}  // namespace palace
