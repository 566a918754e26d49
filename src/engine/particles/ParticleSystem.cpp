/*
 * Keeps a list of births for one emitter and turns it into mesh instances when a view is drawn.
 * Play arms the whole family; from then on LateUpdate drops the dead, EmitDue adds the births that
 * fell within the frame, and Finish runs once the family is quiet. Two flags steer this:
 * m_IsEmitting says that births may still come, m_IsUnfinished that the end has still to be
 * announced.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/content/Expansion.h"
#include "engine/content/Fields.h"
#include "engine/render/Camera.h"

namespace Engine {

REGISTER_CLASS(ParticleSystem);
REGISTER_OBJECT_KEY("particles", ComponentShorthand("ParticleSystem", "effect"));

namespace {

// An emitter that moves further than this in a second has jumped, and leaves no trail on the way.
constexpr float k_FastestTrail = 1000;

// Looks never draw on the game's shared random numbers.
struct ParticleSeeds : System {
    // Seeded from the world's seed with its bits flipped, so looks follow from that seed but start
    // from a different number. Systems take their own seeds from it in the order they awake.
    RandomGenerator Generator{~World::Current().Seed()};
};

} // namespace

void ParticleSystem::Describe(Fields& fields) {
    fields.Required("effect", m_Effect);
    fields("playOnAwake", m_PlaysOnAwake);
    fields("stopAction", StopAction);
    fields.Method("Play", [this] { Play(); });
    fields.Method("Stop", [this] { Stop(); });
}

void ParticleSystem::Awake() {
    m_Random = RandomGenerator(GetSystem<ParticleSeeds>().Generator.NextBits());
}

void ParticleSystem::OnEnable() {
    Renderer::Get().AddSource(this);
    if (m_PlaysOnAwake)
        Play();
}

void ParticleSystem::OnDisable() {
    Renderer::Get().RemoveSource(this);
    m_Particles.clear();
    // With both flags down LateUpdate returns at once, so disabling does not raise OnStopped.
    m_IsEmitting = m_IsUnfinished = false;
}

void ParticleSystem::Play() {
    for (const Ref<ParticleSystem>& system : Family())
        system->PlayAlone();
}

void ParticleSystem::PlayAlone() {
    if (!IsActiveAndEnabled() || (m_IsEmitting && m_Effect->Loops))
        return;
    m_IsEmitting = m_IsUnfinished = true;
    m_PlayTime = -m_Effect->Delay;
    // Forgetting the old place keeps a restart from drawing a trail from where the last run ended.
    m_LastPosition.reset();
}

void ParticleSystem::Stop() {
    for (const Ref<ParticleSystem>& system : Family())
        system->m_IsEmitting = false;
}

void ParticleSystem::Clear() {
    for (const Ref<ParticleSystem>& system : Family())
        system->m_Particles.clear();
}

void ParticleSystem::Emit(int count) {
    if (!IsActiveAndEnabled())
        return;
    // Without this LateUpdate would skip a system that was not playing, and the extra particles
    // would not be removed.
    m_IsUnfinished = true;
    Add(count, 0, Placement());
}

bool ParticleSystem::IsPlaying() const {
    const auto isBusy = [](const Ref<const ParticleSystem>& system) {
        return system->m_IsEmitting || !system->m_Particles.empty();
    };
    return isBusy(this) || std::ranges::any_of(Family(), isBusy);
}

// Late, so that particles are born where this frame's updates have put the emitter.
void ParticleSystem::LateUpdate() {
    if (!m_IsUnfinished)
        return;
    // The dead go first, so that their places under MaxParticles are free for this frame's births.
    std::erase_if(m_Particles,
                  [now = Time::Now()](const Particle& particle) { return now - particle.BornAt >= particle.Lifetime; });
    if (m_IsEmitting)
        EmitDue();
    if (!IsPlaying())
        Finish();
}

void ParticleSystem::EmitDue() {
    const ParticleEffect& effect = *m_Effect;
    const double frameStart = m_PlayTime;
    m_PlayTime += Time::Delta();
    m_IsEmitting = effect.Loops || m_PlayTime < effect.Duration;
    const double from = std::max(frameStart, 0.0);
    // The last frame of a single run stops at the duration, not at the clock: going from 0.95 to
    // 1.05 with a duration of 1 emits for 0.95 to 1. Ages still count from 1.05.
    const double to = m_IsEmitting ? m_PlayTime : effect.Duration;
    EmitBursts(from, to);

    // Each is born at its own moment, along the way the emitter came, so that a trail is even at any frame rate.
    const EmitterPlacement here = Placement();
    const Vec3 before = std::exchange(m_LastPosition, here.Position).value_or(here.Position);
    const bool hasJumped = glm::distance(before, here.Position) > k_FastestTrail * Time::Delta();
    // Birth n falls at n / Rate, and the end is left out so that no birth is counted in two
    // frames. At a rate of 10, going from 0.25 to 0.5 gives births 3 and 4, aged 0.2 and 0.1. A
    // rate of 0 skips the loop and its division.
    for (double number = std::ceil(from * effect.Rate); number < to * effect.Rate; ++number) {
        const double age = m_PlayTime - number / effect.Rate;
        EmitterPlacement origin = here;
        if (!hasJumped)
            origin.Position = Lerp(here.Position, before, static_cast<float>(age) / Time::Delta());
        Add(1, age, origin);
    }
}

void ParticleSystem::EmitBursts(double from, double to) {
    const double duration = m_Effect->Duration;
    for (const ParticleBurst& burst : m_Effect->Bursts)
        for (double cycle = std::floor(from / duration); cycle * duration < to; ++cycle)
            if (const double time = cycle * duration + burst.At; time >= from && time < to)
                Add(burst.Count, m_PlayTime - time, Placement());
}

void ParticleSystem::Add(int count, double age, const EmitterPlacement& origin) {
    // Births beyond the limit are dropped, not put off until there is room.
    for (int i = 0; i < count && ParticleCount() < m_Effect->MaxParticles; ++i)
        m_Particles.push_back({m_Random.NextBits(), Time::Now() - age,
                               m_Random.Range(m_Effect->Lifetime.x, m_Effect->Lifetime.y), origin});
}

void ParticleSystem::Finish() {
    // Cleared before the signal, or a restart by a listener would be wiped out.
    m_IsUnfinished = false;
    OnStopped();
    if (m_IsUnfinished) // a listener has played it again
        return;
    if (StopAction == ParticleStopAction::Deactivate)
        Object().SetActive(false);
    else if (StopAction == ParticleStopAction::Destroy)
        Object().Destroy();
}

EmitterPlacement ParticleSystem::Placement() const {
    const Vec3 scale = glm::abs(Object().WorldScale());
    return {Object().Position(), Object().Rotation(), std::max({scale.x, scale.y, scale.z})};
}

void ParticleSystem::SubmitInstances(InstanceSink& sink) {
    if (m_Particles.empty() || !sink.View().CullingMask.Contains(Object().Layer()))
        return;
    const EmitterPlacement here = Placement();
    const Quat cameraRotation = sink.View().Object().Rotation();
    std::vector<MeshInstance> instances;
    instances.reserve(m_Particles.size());
    for (const Particle& particle : m_Particles) {
        const auto age = static_cast<float>(Time::Now() - particle.BornAt);
        // Local particles follow the emitter as it moves now; the others keep the placement of
        // their birth.
        const EmitterPlacement& placement = m_Effect->Space == ParticleSpace::Local ? here : particle.Origin;
        instances.push_back(m_Effect->Evaluate(particle, age, placement, cameraRotation));
    }
    sink.Add(m_Effect->GetMesh(), instances, m_Effect->Style());
}

} // namespace Engine
