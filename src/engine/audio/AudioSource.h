#pragma once

#include "engine/audio/Sound.h"
#include "engine/core/Component.h"

namespace Engine {

// Plays sounds, equally loud everywhere. It behaves the same with and without a sound device, and falls silent when it
// is disabled.
class AudioSource : public Component {
public:
    // The clip, the loop and the pitch count from the next play; volume and mute at once.
    Ref<Sound> Clip;
    bool Loop = false;
    float Pitch = 1;
    float Volume = 1;
    bool Mute = false;
    bool PlayOnAwake = false;

    void Describe(Fields& fields) override;

    // Starts the clip from its beginning, also when it is playing.
    void Play();
    bool IsPlaying() const;

    // Plays a sound once, over whatever else is playing.
    void PlayOneShot(Ref<Sound> sound, float volumeScale = 1);

    // Ends the clip and the one-shots.
    void Stop();

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
};

} // namespace Engine
