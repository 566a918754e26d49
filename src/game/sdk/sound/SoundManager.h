#pragma once

#include "game/sdk/Bindings.h"
#include "game/sdk/progress/GameData.h"

namespace Tovak {

// Plays the interface's sounds, and the music once a milestone is reached, both only while the player has sound on.
//
//     TovakSDK::Instance()->GetManager<SoundManager>()->PlayAudio(Bindings::Sounds::ButtonPress2);
class SoundManager : public Component, public ITovakManager, public IGameStateUpdateListener {
public:
    void Describe(Fields& fields) override;
    void Init() override;
    void OnGameStateUpdate(GameStates state) override;

    // A sound without a clip plays nothing. `loop` is left on the source; the sound itself plays once.
    void PlayAudio(Bindings::Sounds sound, bool loop = false);
    void PlayAudio(Ref<Sound> clip, bool loop = false);

    // The music starts from its beginning.
    void PlayBG();
    void StopBG();

private:
    struct Config {
        Bindings::Sounds sound = Bindings::Sounds::DummySound;
        Ref<Sound> audioClip;

        void Describe(Fields& fields);
    };

    void CheckForGameState();
    void OnSettingsChanged();

    bool m_DisableSound = false;
    GameStates m_GameStateToPlayBGFrom = GameStates::NONE;
    Ref<AudioSource> m_BGAudio;
    std::vector<Config> audioConfiguration;

    Ref<AudioSource> m_AudioSource;
    std::map<Bindings::Sounds, Ref<Sound>> m_Sounds;
};

} // namespace Tovak
