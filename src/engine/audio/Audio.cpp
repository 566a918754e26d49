/*
 * Keeps one voice for each sound that plays and counts its time down here, so what is playing does
 * not depend on a device. Start adds a voice, Run ages and removes voices in the input phase, and
 * MakeHeard ties a voice to a speaker channel as soon as one can be had.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/Speaker.h"

namespace Engine {

namespace {

constexpr float k_LowestPitch = 0.25f;
constexpr float k_HighestPitch = 4;

} // namespace

Audio::Audio() = default;
Audio::~Audio() = default;

void Audio::ConnectSpeaker() {
    if (!m_Speaker)
        m_Speaker = Speaker::Open();
}

void Audio::Start(const AudioSource& source, Role role, Ref<Sound> sound, float volumeScale) {
    if (!sound || !source.IsActiveAndEnabled())
        return;
    const float pitch = std::clamp(source.Pitch, k_LowestPitch, k_HighestPitch);
    const bool loops = role == Role::Clip && source.Loop;
    // The length shrinks with the pitch: 3 seconds at pitch 2 last 1.5. The lower limit keeps the
    // divisor above zero.
    m_Voices.push_back({source, role, sound, volumeScale, pitch, loops, sound->Seconds() / pitch});
    MakeHeard(m_Voices.back());
    OnStarted(*sound);
}

void Audio::Stop(const AudioSource& source, Role role) {
    std::erase_if(m_Voices, [&](const Voice& voice) {
        const bool stops = voice.Source == &source && voice.PlaysAs == role;
        if (stops && voice.Channel)
            m_Speaker->Stop(*voice.Channel);
        return stops;
    });
}

bool Audio::IsPlaying(const AudioSource& source, Role role) const {
    return std::ranges::any_of(m_Voices,
                               [&](const Voice& voice) { return voice.Source == &source && voice.PlaysAs == role; });
}

void Audio::Run(Phase phase) {
    if (phase != Phase::Input)
        return;
    for (Voice& voice : m_Voices)
        voice.SecondsLeft -= voice.Loops ? 0 : Time::UnscaledDelta();
    std::erase_if(m_Voices, [&](const Voice& voice) {
        const bool hasEnded = !voice.Source || (!voice.Loops && voice.SecondsLeft <= 0);
        // If the source still exists, the channel is only released, so the last buffered samples
        // ring out. Without a source the sound is cut off.
        if (hasEnded && voice.Channel)
            voice.Source ? m_Speaker->Release(*voice.Channel) : m_Speaker->Stop(*voice.Channel);
        return hasEnded;
    });
    // Besides following volume changes, this asks again for voices that got no channel earlier.
    for (Voice& voice : m_Voices)
        MakeHeard(voice);
}

void Audio::OnFocus(bool hasFocus) {
    if (m_Speaker)
        m_Speaker->SetPaused(!hasFocus);
}

void Audio::MakeHeard(Voice& voice) {
    // Pausing reaches only channels that are playing at that moment, so one started without focus
    // would be heard.
    if (!m_Speaker || !World::Current().HasFocus())
        return;
    const float volume = voice.Source->Mute ? 0 : voice.Source->Volume * voice.VolumeScale;
    if (voice.Channel)
        m_Speaker->SetVolume(*voice.Channel, volume);
    else
        voice.Channel = m_Speaker->Start(*voice.Clip, voice.Pitch, volume, voice.Loops);
}

} // namespace Engine
