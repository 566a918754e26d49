/*
 * Plays configured particle effects by id, drawing each copy from a pool or instantiating it from
 * its template. Init must come first: it indexes the configurations, which Play looks up by id,
 * and sets up a pool for each pooled entry. The end of a game level rebuilds the pools whose
 * template depends on the level. Pre-warming goes through the same Play as real requests, with a
 * flag that keeps the haptics silent.
 */
#include "game/sdk/effects/FXManager.h"

#include "engine/content/Fields.h"
#include "engine/core/Scenes.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/Events.h"
#include "game/sdk/pools/TovakPool.h"
#include "game/sdk/progress/GameLevelManagerV2.h"

namespace Tovak {

REGISTER_CLASS(FXManager);

namespace {

// An effect is drawn once at the start, in view but too small to see, so that its first real play has nothing to load.
constexpr float k_PreWarmDistance = 50;
constexpr float k_PreWarmScale = 0.001f;
constexpr int k_PreWarmFrames = 3;

} // namespace

void FXManager::FXConfig::Describe(Fields& fields) {
    fields.Required("ParticleId", ParticleId);
    fields.Required("ParticleGO", ParticleGO);
    fields("UsePooling", UsePooling);
    fields("PoolSize", PoolSize);
    fields("UseLevelOverrides", UseLevelOverrides);
    fields("LevelOverrides", LevelOverrides);
    fields("CoolOffPeriod", CoolOffPeriod);
    fields("PlayHaptic", PlayHaptic);
    fields("HapticType", HapticType);
}

// An override counts only when the flag is set and the current level has an entry. With overrides
// for levels 2 and 3, level 4 falls back to ParticleGO.
Ref<ParticleSystem> FXManager::FXConfig::TemplateForEra() const {
    return UseLevelOverrides ? LevelOverrides.GetOr(TovakSDK::GameLevel->CurrentLevelNumber(), ParticleGO) : ParticleGO;
}

void FXManager::Describe(Fields& fields) {
    fields.Required("m_TovakPool", m_TovakPool);
    fields("m_FXConfigs", m_FXConfigs);
}

void FXManager::Init() {
    for (const FXConfig& config : m_FXConfigs)
        if (m_FXConfigsDict.Add(config.ParticleId, config).UsePooling)
            SetupPool(config);
    // The routine looks effects up in the dictionary and the pools, so both are filled before it
    // starts.
    StartRoutine(PreWarm());
    TovakSDK::Events->AddListener(this, {TovakEvent::GameLevel::Complete});
    // The pools outlast the scene, and a loop whose owner has gone would play on in the next town.
    Scenes::Get().OnUnloading.Connect(this, [this] { m_TovakPool->ReturnAll(); });
}

void FXManager::SetupPool(const FXConfig& config) {
    m_TovakPool->SetupPool(EnumName(config.ParticleId), {config.TemplateForEra(), config.PoolSize});
}

// The event goes unread because Init registers for GameLevel::Complete alone. Pools without
// overrides are kept, as their template is the same at every level.
void FXManager::OnEvent(TovakEvent, const IEventData&) {
    for (const FXConfig& config : m_FXConfigs) {
        if (!config.UsePooling || !config.UseLevelOverrides)
            continue;
        // The pool is named after the effect, not the level, so the old one goes before its
        // successor is made under the same name.
        m_TovakPool->DeletePool(EnumName(config.ParticleId));
        SetupPool(config);
    }
}

Ref<ParticleSystem> FXManager::Play(Bindings::Particles id, Vec3 position, const std::optional<Vec3>& scale) {
    const FXConfig* config = m_FXConfigsDict.Find(id);
    if (!config || IsCoolingOff(*config))
        return nullptr;
    const Ref<ParticleSystem> original = config->TemplateForEra();
    const Ref<ParticleSystem> copy =
        config->UsePooling ? m_TovakPool->GetFromPool<ParticleSystem>(EnumName(id)) : Instantiate(original);

    copy->Object().SetPosition(position);
    // A pooled copy keeps the scale of its last use, which may be the 0.001 of pre-warming.
    // Without a requested scale, the template's own is therefore put back.
    copy->Object().SetLocalScale(scale.value_or(original->Object().LocalScale()));
    copy->Object().SetActive(true);
    if (config->PlayHaptic && !m_IsPreWarming)
        TovakSDK::Haptic->PlayHaptic(config->HapticType);
    copy->Play();
    // Only a real play is stamped. A request refused during the cool-off does not prolong it.
    m_LastFXPlayedTimeDict.Set(id, Time::Now());
    return copy;
}

bool FXManager::IsCoolingOff(const FXConfig& config) const {
    const double* lastPlayed = m_LastFXPlayedTimeDict.Find(config.ParticleId);
    return lastPlayed && Time::Now() - *lastPlayed < config.CoolOffPeriod;
}

void FXManager::ReturnFX(Ref<ParticleSystem> particleSystem) {
    if (particleSystem)
        particleSystem->Stop();
    m_TovakPool->ReturnToPool(particleSystem);
}

Routine FXManager::PreWarm() {
    co_await NextFrame();
    m_IsPreWarming = true;
    const Ref<Camera> camera = Camera::Main();
    // Without a main camera the effects are drawn at the origin.
    const Vec3 position =
        camera ? camera->Object().Position() + camera->Object().Forward() * k_PreWarmDistance : Vec3();
    for (const FXConfig& config : m_FXConfigs) {
        if (!config.UsePooling)
            continue;
        // The pooled effects take turns, each held for three frames, so five of them need about
        // fifteen. The copy is empty if Play refused the request, and ReturnFX accepts that.
        const Ref<ParticleSystem> copy = Play(config.ParticleId, position, Vec3(k_PreWarmScale));
        co_await Frames(k_PreWarmFrames);
        ReturnFX(copy);
    }
    // Cleared only after the last effect, so haptics stay off for the whole run.
    m_IsPreWarming = false;
}

} // namespace Tovak
