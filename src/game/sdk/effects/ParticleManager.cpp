/*
 * Instantiates a new copy of a configured template for each request and keeps no hold on it
 * afterwards. Init indexes the configurations by particle and has to run before the first request.
 * Both play methods end in SpawnParticle, which places the copy and leaves starting it to its
 * caller.
 */
#include "game/sdk/effects/ParticleManager.h"

#include "engine/content/Fields.h"
#include "engine/particles/ParticleSystem.h"

namespace Tovak {

REGISTER_CLASS(ParticleManager);

using Bindings::Particles;

void ParticleManager::Config::Describe(Fields& fields) {
    fields.Required("particle", Particle);
    fields.Required("particleSystem", Template);
    fields("positionOffset", PositionOffset);
}

void ParticleManager::Describe(Fields& fields) {
    fields("particlesConfiguration", m_Configs);
}

void ParticleManager::Init() {
    for (const Config& config : m_Configs)
        m_Particles.Add(config.Particle, config);
}

void ParticleManager::PlayParticle(Particles particle, Vec3 position, std::optional<Quat> rotation,
                                   std::optional<Vec3> localScale) {
    SpawnParticle(particle, nullptr, position, std::move(rotation), std::move(localScale))->Play();
}

// The particle is looked up when the delay is over, so an unknown one throws then and not at this
// call.
void ParticleManager::PlayParticleAfter(Particles particle, Vec3 position, float timeOffset) {
    After(timeOffset, [this, particle, position] { PlayParticle(particle, position); });
}

Ref<ParticleSystem> ParticleManager::SpawnParticle(Particles particle, Ref<GameObject> parent, Vec3 position,
                                                   std::optional<Quat> rotation, std::optional<Vec3> localScale) {
    const Config& config = m_Particles.At(particle);
    const Ref<ParticleSystem> copy = Instantiate(config.Template, parent);
    // The configured offset is added to the request: position (1, 0, 2) with offset (0, 0.5, 0)
    // gives (1, 0.5, 2), measured within the parent if there is one.
    copy->Object().SetLocalPosition(position + config.PositionOffset);
    // An omitted rotation or scale leaves the copy with the template's own.
    if (rotation)
        copy->Object().SetLocalRotation(*rotation);
    if (localScale)
        copy->Object().SetLocalScale(*localScale);
    return copy;
}

} // namespace Tovak
