/*
 * Plays one looping piece of music and one clip at a time, and records speech from the microphone.
 * The playback device is opened for the first sound whose file exists, and the outcome is
 * remembered, so a failure is logged once and later sounds are refused quietly. The microphone has
 * a device of its own, open from `start` to `stop`.
 */
#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace palace {
namespace {

constexpr int bufferSamples = 1024;
constexpr int clipChannel = 0;
constexpr int forever = -1;
constexpr int fadeInMilliseconds = 600;

bool startAudioSystem() {
    return SDL_WasInit(SDL_INIT_AUDIO) || SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

}  // namespace

SdlAudio::SdlAudio(std::filesystem::path folder, LogSink log)
    : folder_(std::move(folder)), log_(std::move(log)), music_(nullptr, Mix_FreeMusic), clip_(nullptr, Mix_FreeChunk) {}

// Music and clip must be freed while the mixer is still open.
SdlAudio::~SdlAudio() {
    stopMusic();
    stopClip();
    if (deviceOpen_.value_or(false)) Mix_CloseAudio();
}

// The first extension found wins, so `.ogg` goes before `.wav`. An unreadable folder counts as
// having no file. `deviceOpen_` is empty until the first attempt, then true or false for good.
std::optional<std::filesystem::path> SdlAudio::playable(int sound) {
    for (const char* extension : {".ogg", ".wav", ".mod"}) {
        auto file = folder_ / (std::to_string(sound) + extension);
        if (std::error_code unreadable; !exists(file, unreadable)) continue;
        if (!deviceOpen_) {
            deviceOpen_ =
                startAudioSystem() && Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, bufferSamples) == 0;
            if (!*deviceOpen_) log_(std::string("no audio device, so no sound: ") + SDL_GetError());
        }
        if (*deviceOpen_) return file;
    }
    return std::nullopt;
}

bool SdlAudio::report(bool played, const std::filesystem::path& file) const {
    if (!played) log_(file.string() + ": " + SDL_GetError());
    return played;
}

bool SdlAudio::playMusic(int sound) {
    // Asking for the current music again lets it play on without a new fade. The pointer is tested
    // too, because the number is also stored when loading fails, and then a new try is due.
    if (music_ && musicNumber_ == sound) return true;
    stopMusic();
    const auto file = playable(sound);
    if (!file) return false;
    music_.reset(Mix_LoadMUS(file->c_str()));
    musicNumber_ = sound;
    if (music_ && Mix_FadeInMusic(music_.get(), forever, fadeInMilliseconds) != 0) music_.reset();
    return report(music_ != nullptr, *file);
}

// Freeing music that is playing stops it.
void SdlAudio::stopMusic() {
    music_.reset();
}

bool SdlAudio::playClip(int sound) {
    stopClip();
    const auto file = playable(sound);
    if (!file) return false;
    clip_.reset(Mix_LoadWAV(file->c_str()));
    // The mixer returns the channel it used, or -1 on failure. Zero loops means the clip plays
    // once.
    return report(clip_ && Mix_PlayChannel(clipChannel, clip_.get(), 0) == clipChannel, *file);
}

void SdlAudio::stopClip() {
    clip_.reset();
}

bool SdlMicrophone::start() {
    // A recording still running is discarded.
    stop();
    if (!startAudioSystem()) return false;
    SDL_AudioSpec wanted{};
    wanted.freq = VoiceRecording::samplesPerSecond;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = bufferSamples;
    // Without a callback SDL queues the samples until `stop` fetches them. With no place for the
    // obtained format, SDL converts to the wanted one.
    device_ = SDL_OpenAudioDevice(nullptr, SDL_TRUE, &wanted, nullptr, 0);
    // SDL opens devices paused.
    if (device_ != 0) SDL_PauseAudioDevice(device_, SDL_FALSE);
    return device_ != 0;
}

VoiceRecording SdlMicrophone::stop() {
    if (device_ == 0) return {};
    // Pausing first keeps the queue from growing between measuring and emptying it. 32000 bytes
    // make 16000 samples.
    SDL_PauseAudioDevice(device_, SDL_TRUE);
    const Uint32 bytes = SDL_GetQueuedAudioSize(device_);
    VoiceRecording recording{std::vector<std::int16_t>(bytes / sizeof(std::int16_t))};
    SDL_DequeueAudio(device_, recording.samples.data(), bytes);
    SDL_CloseAudioDevice(device_);
    device_ = 0;
    return recording;
}

}  // namespace palace
