/*
 * Passes the component's calls on to the Audio system, with itself as the key under which its
 * voices are found. The clip and the one-shots have separate roles, so restarting the clip leaves
 * the one-shots sounding.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/content/Fields.h"

namespace Engine {

REGISTER_CLASS(Sound);
REGISTER_CLASS(AudioSource);

void AudioSource::Describe(Fields& fields) {
    fields("clip", Clip);
    fields("loop", Loop);
    fields("pitch", Pitch);
    fields("volume", Volume);
    fields("mute", Mute);
    fields("playOnAwake", PlayOnAwake);
    fields.Method("Play", [this] { Play(); });
    fields.Method("Stop", [this] { Stop(); });
}

void AudioSource::Play() {
    // Start only ever adds a voice, so without this the clip would sound twice.
    Audio::Get().Stop(*this, Audio::Role::Clip);
    Audio::Get().Start(*this, Audio::Role::Clip, Clip, 1);
}

bool AudioSource::IsPlaying() const {
    return Audio::Get().IsPlaying(*this, Audio::Role::Clip);
}

void AudioSource::PlayOneShot(Ref<Sound> sound, float volumeScale) {
    Audio::Get().Start(*this, Audio::Role::OneShot, sound, volumeScale);
}

void AudioSource::Stop() {
    Audio::Get().Stop(*this, Audio::Role::Clip);
    Audio::Get().Stop(*this, Audio::Role::OneShot);
}

void AudioSource::OnEnable() {
    // This runs each time the source is enabled, not just the first.
    if (PlayOnAwake)
        Play();
}

} // namespace Engine
