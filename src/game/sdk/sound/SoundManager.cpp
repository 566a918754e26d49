/*
 * Clips configured per sound go into a map at Init, and PlayAudio looks them up there before
 * handing them to this object's own audio source. Music runs on a separate source and has three
 * triggers: a delayed check after Init, the game state update, and the player's sound switch. All
 * of them end in PlayBG or StopBG, and PlayBG asks the settings again, so no trigger has to check
 * the switch itself.
 */
#include "game/sdk/sound/SoundManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/Fields.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/settings/SettingsManager.h"

namespace Tovak {

namespace {

constexpr double k_MusicDelaySeconds = 1;

} // namespace

REGISTER_CLASS(SoundManager);

void SoundManager::Config::Describe(Fields& fields) {
    fields.Required("sound", sound);
    fields("audioClip", audioClip);
}

void SoundManager::Describe(Fields& fields) {
    fields("m_DisableSound", m_DisableSound);
    fields.Required("m_GameStateToPlayBGFrom", m_GameStateToPlayBGFrom);
    fields.Required("m_BGAudio", m_BGAudio);
    fields("audioConfiguration", audioConfiguration);
}

void SoundManager::Init() {
    // The first entry for a sound wins: emplace leaves an existing key alone, so a repeated one is
    // logged and its clip is dropped.
    for (const Config& config : audioConfiguration)
        if (!m_Sounds.emplace(config.sound, config.audioClip).second)
            Log::Error("[SoundManager] {} is configured twice", EnumName(config.sound));
    m_AudioSource = GetComponent<AudioSource>();

    After(k_MusicDelaySeconds, [this] { CheckForGameState(); });
    TovakSDK::GameData->AddGameStateUpdateListener(m_GameStateToPlayBGFrom, this);
    TovakSDK::Settings->OnSettingsChanged.Connect(this, &SoundManager::OnSettingsChanged);

    // Unheard, so that the music is ready by the time it is wanted.
    m_BGAudio->PlayOneShot(m_BGAudio->Clip, 0);
}

void SoundManager::PlayAudio(Bindings::Sounds sound, bool loop) {
    const auto found = m_Sounds.find(sound);
    // An unconfigured sound becomes a null clip, which the other overload ignores.
    PlayAudio(found == m_Sounds.end() ? nullptr : found->second, loop);
}

void SoundManager::PlayAudio(Ref<Sound> clip, bool loop) {
    if (!clip || m_DisableSound || !TovakSDK::Settings->CanPlaySound())
        return;
    m_AudioSource->PlayOneShot(clip);
    m_AudioSource->Loop = loop;
}

void SoundManager::PlayBG() {
    if (TovakSDK::Settings->CanPlaySound())
        m_BGAudio->Play();
}

void SoundManager::StopBG() {
    m_BGAudio->Stop();
}

void SoundManager::CheckForGameState() {
    if (TovakSDK::GameData->IsGameStateActive(m_GameStateToPlayBGFrom))
        PlayBG();
}

void SoundManager::OnGameStateUpdate(GameStates state) {
    if (state == m_GameStateToPlayBGFrom)
        PlayBG();
}

void SoundManager::OnSettingsChanged() {
    // Switching sound back on goes through the state check, so the music stays silent if the
    // milestone is not active.
    if (TovakSDK::Settings->CanPlaySound())
        CheckForGameState();
    else
        StopBG();
}

} // namespace Tovak
