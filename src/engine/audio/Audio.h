#pragma once

#include "engine/core/Signal.h"
#include "engine/core/World.h"

#include <optional>

namespace Engine {

class AudioSource;
class Sound;
class Speaker;

// All that is sounding. It pauses while the game has no focus. Game code plays through an AudioSource.
class Audio : public System {
public:
    enum class Role { Clip, OneShot };

    Audio();
    ~Audio() override;

    static Audio& Get() { return GetSystem<Audio>(); }

    // Until this is called, and on a machine without a device, everything plays silently.
    void ConnectSpeaker();

    // Raised for every sound that starts, heard or not.
    Signal<const Sound&> OnStarted;

    // An empty sound and a source that is switched off play nothing.
    void Start(const AudioSource& source, Role role, Ref<Sound> sound, float volumeScale);
    void Stop(const AudioSource& source, Role role);
    bool IsPlaying(const AudioSource& source, Role role) const;

    void Run(Phase phase) override;
    void OnFocus(bool hasFocus) override;

private:
    struct Voice {
        Ref<const AudioSource> Source;
        Role PlaysAs;
        Ref<Sound> Clip;
        float VolumeScale;
        float Pitch;
        bool Loops;
        double SecondsLeft;
        std::optional<int> Channel;
    };

    void MakeHeard(Voice& voice);

    std::unique_ptr<Speaker> m_Speaker;
    std::vector<Voice> m_Voices;
};

} // namespace Engine
