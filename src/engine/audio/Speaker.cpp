/*
 * Plays sounds on the channels of SDL_mixer and keeps a recording for each pair of sound and
 * pitch. Start asks for the recording, which may still be in the making, and then looks for a free
 * channel. A channel is reserved by its flag in m_IsTaken until Stop or Release clears it.
 */
#include "engine/audio/Speaker.h"

#include "engine/audio/Sound.h"
#include "engine/core/Guard.h"
#include "engine/core/Math.h"
#include "platform/QuietConsole.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <future>

namespace Engine {

namespace {

constexpr int k_SampleRate = 44100;
constexpr int k_BufferFrames = 1024;
constexpr int k_Channels = 16;

// Anything shorter is synthesised in less than a frame.
constexpr double k_LongSoundSeconds = 1.5;

bool OpenDevice() {
    const Platform::QuietConsole quiet;
    return Mix_OpenAudioDevice(k_SampleRate, AUDIO_S16SYS, 2, k_BufferFrames, nullptr, 0) == 0;
}

} // namespace

struct Speaker::Recording {
    // Null until the samples are there.
    Mix_Chunk* Chunk() {
        // A deferred task never reports a timeout, so get() synthesises a short sound right here,
        // while a long one yields null until its thread is done. get() also empties the future, so
        // this happens once.
        if (Pending.valid() && Pending.wait_for(std::chrono::seconds(0)) != std::future_status::timeout) {
            Samples = Pending.get();
            const auto bytes = static_cast<Uint32>(Samples.size() * sizeof(std::int16_t));
            // The chunk points into Samples without copying them, so they must stay unchanged for
            // as long as it lives.
            Loaded.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(Samples.data()), bytes));
        }
        return Loaded.get();
    }

    std::future<std::vector<std::int16_t>> Pending;
    std::vector<std::int16_t> Samples;
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> Loaded{nullptr, &Mix_FreeChunk};
};

std::unique_ptr<Speaker> Speaker::Open() {
    if (!OpenDevice()) {
        Log::Info("Playing without sound: {}", SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<Speaker>(new Speaker());
}

Speaker::Speaker() : m_IsTaken(k_Channels) {
    Mix_AllocateChannels(k_Channels);
}

Speaker::~Speaker() {
    // Chunks must be freed while the mixer is still open. This also waits for any synthesis still
    // running in the background.
    m_Recordings.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<int> Speaker::Start(const Sound& sound, float pitch, float volume, bool loops) {
    Mix_Chunk* chunk = RecordingOf(sound, pitch).Chunk();
    for (int channel = 0; chunk && channel < k_Channels; ++channel) {
        // Both tests are needed: a released channel may still ring, and a finished one may still
        // belong to its caller.
        if (m_IsTaken[channel] || Mix_Playing(channel))
            continue;
        m_IsTaken[channel] = true;
        // Set before playing, or the sound could begin at the volume of the channel's previous
        // user.
        SetVolume(channel, volume);
        Mix_PlayChannel(channel, chunk, loops ? -1 : 0);
        return channel;
    }
    return std::nullopt;
}

void Speaker::Stop(int channel) {
    Mix_HaltChannel(channel);
    Release(channel);
}

void Speaker::Release(int channel) {
    m_IsTaken.at(channel) = false;
}

void Speaker::SetVolume(int channel, float volume) {
    Mix_Volume(channel, RoundToInt(Clamp01(volume) * MIX_MAX_VOLUME));
}

void Speaker::SetPaused(bool isPaused) {
    isPaused ? Mix_Pause(-1) : Mix_Resume(-1);
}

// The mixer has one speed, so a sound of higher pitch is one that was made with fewer samples to the second.
Speaker::Recording& Speaker::RecordingOf(const Sound& sound, float pitch) {
    // Whole percents let nearly equal pitches share a recording. Pitch 2 is made at 22050 samples
    // a second and so plays twice as fast at 44100.
    const int percent = RoundToInt(pitch * 100);
    std::unique_ptr<Recording>& recording = m_Recordings[{&sound, percent}];
    if (!recording) {
        const auto when = sound.Seconds() > k_LongSoundSeconds ? std::launch::async : std::launch::deferred;
        recording = std::make_unique<Recording>();
        recording->Pending = std::async(when, &Synthesize, sound.GetScore(), k_SampleRate * 100.0 / percent);
    }
    return *recording;
}

} // namespace Engine
