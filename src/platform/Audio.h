// Sound out and sound in.
#pragma once

#include <cstdint>
#include <vector>

namespace palace {

/// Plays sounds by number. A sound without a file, or on a device without a loudspeaker, is silent: the call then
/// returns false.
class Audio {
public:
    virtual ~Audio() = default;

    /// Loops a piece in place of the one before. A piece that is playing already plays on.
    virtual bool playMusic(int sound) = 0;
    virtual void stopMusic() = 0;

    /// Plays a clip once over the music, in place of the clip before.
    virtual bool playClip(int sound) = 0;
    virtual void stopClip() = 0;
};

struct VoiceRecording {
    static constexpr int samplesPerSecond = 16000;

    float seconds() const { return static_cast<float>(samples.size()) / samplesPerSecond; }

    std::vector<std::int16_t> samples;
};

class Microphone {
public:
    virtual ~Microphone() = default;

    /// Starts a new recording; false if there is no microphone.
    virtual bool start() = 0;

    /// Ends the recording and hands it over; empty if none was running.
    virtual VoiceRecording stop() = 0;
};

}  // namespace palace
