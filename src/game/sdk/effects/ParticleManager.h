#pragma once

#include "engine/data/OrderedMap.h"
#include "game/sdk/Bindings.h"
#include "game/sdk/core/ITovakManager.h"

namespace Tovak {

// Makes a new copy of an effect for every request, and leaves its end to its template. An unknown effect throws.
class ParticleManager : public Component, public ITovakManager {
public:
    void Describe(Fields& fields) override;
    void Init() override;

    void PlayParticle(Bindings::Particles particle, Vec3 position, std::optional<Quat> rotation = {},
                      std::optional<Vec3> localScale = {});
    void PlayParticleAfter(Bindings::Particles particle, Vec3 position, float timeOffset);

    // Places the copy within a parent, and does not start it.
    Ref<ParticleSystem> SpawnParticle(Bindings::Particles particle, Ref<GameObject> parent, Vec3 position,
                                      std::optional<Quat> rotation = {}, std::optional<Vec3> localScale = {});

private:
    struct Config {
        Bindings::Particles Particle = Bindings::Particles::DummyParticle;
        Ref<ParticleSystem> Template;
        Vec3 PositionOffset;

        void Describe(Fields& fields);
    };

    std::vector<Config> m_Configs;
    OrderedMap<Bindings::Particles, Config> m_Particles;
};

} // namespace Tovak
