// Music and clips through SDL2_mixer, and the microphone through SDL. Neither opens a device before it is needed.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "platform/Platform.h"

struct _Mix_Music;
struct Mix_Chunk;

namespace palace {

class SdlAudio final : public Audio {
public:
    /// Sound N is the file `N.ogg`, `N.wav` or `N.mod` of `folder`.
    SdlAudio(std::filesystem::path folder, LogSink log);
    ~SdlAudio() override;

    bool playMusic(int sound) override;
    void stopMusic() override;
    bool playClip(int sound) override;
    void stopClip() override;

private:
    /// The sound's file, if it has one and there is a device to play it on.
    std::optional<std::filesystem::path> playable(int sound);
    bool report(bool played, const std::filesystem::path& file) const;

    std::filesystem::path folder_;
    LogSink log_;
    std::optional<bool> deviceOpen_;
    std::unique_ptr<_Mix_Music, void (*)(_Mix_Music*)> music_;
    std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> clip_;
    int musicNumber_ = 0;
};

class SdlMicrophone final : public Microphone {
public:
    SdlMicrophone() = default;
    SdlMicrophone(const SdlMicrophone&) = delete;
    ~SdlMicrophone() override { stop(); }

    bool start() override;
    VoiceRecording stop() override;

private:
    std::uint32_t device_ = 0;
};

}  // namespace palace
