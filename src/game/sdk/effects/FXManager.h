#pragma once

#include "game/sdk/Bindings.h"
#include "game/sdk/events/TovakEvent.h"
#include "game/sdk/feedback/HapticManager.h"
#include "game/sdk/support/SerializedDictionary.h"

namespace Tovak {

class TovakPool;

using LevelToParticleDict = SerializedDictionary<int, Ref<ParticleSystem>>;

// Plays particle effects by name. An effect without an entry, or one that played too recently, is passed over. All
// effects end with their scene.
class FXManager : public Component, public ITovakManager, public IEventsListener {
public:
    void Describe(Fields& fields) override;
    void Init() override;

    void PlayFX(Bindings::Particles id, Vec3 position, const std::optional<Vec3>& scale = {}) {
        Play(id, position, scale);
    }

    // For a loop, which the caller ends by returning it. Empty when nothing was played, which is harmless to return.
    Ref<ParticleSystem> PlayFXPersistent(Bindings::Particles id, Vec3 position) { return Play(id, position, {}); }
    void ReturnFX(Ref<ParticleSystem> particleSystem);

    void OnEvent(TovakEvent event, const IEventData& data) override;

private:
    struct FXConfig {
        Bindings::Particles ParticleId = Bindings::Particles::DummyParticle;
        Ref<ParticleSystem> ParticleGO;
        bool UsePooling = true;
        int PoolSize = 1;
        bool UseLevelOverrides = false;
        LevelToParticleDict LevelOverrides;
        float CoolOffPeriod = 0;
        bool PlayHaptic = false;
        HapticPreset HapticType = HapticPreset::LightImpact;

        void Describe(Fields& fields);
        Ref<ParticleSystem> TemplateForEra() const;
    };

    Ref<ParticleSystem> Play(Bindings::Particles id, Vec3 position, const std::optional<Vec3>& scale);
    bool IsCoolingOff(const FXConfig& config) const;
    void SetupPool(const FXConfig& config);
    Routine PreWarm();

    Ref<TovakPool> m_TovakPool;
    std::vector<FXConfig> m_FXConfigs;

    OrderedMap<Bindings::Particles, FXConfig> m_FXConfigsDict;
    OrderedMap<Bindings::Particles, double> m_LastFXPlayedTimeDict;
    bool m_IsPreWarming = false;
};

} // namespace Tovak
