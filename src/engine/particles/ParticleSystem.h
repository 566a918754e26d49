#pragma once

#include "engine/core/Component.h"
#include "engine/data/Random.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/render/Renderer.h"

namespace Engine {

NAMED_ENUM(ParticleStopAction, None, Deactivate, Destroy);

// Plays a particle effect at its object, in game time, together with the systems below it. A frame only notes births
// and deaths; where particles are is worked out when they are drawn. Disabling it ends the effect on the spot.
class ParticleSystem : public Component, public InstanceSource {
public:
    // Raised when nothing is emitting any more and the last particle has gone, before the stop action is taken.
    Signal<> OnStopped;
    ParticleStopAction StopAction = ParticleStopAction::None;

    void Describe(Fields& fields) override;

    // Play starts the effect anew, except that a loop that is running just runs on; while inactive it does nothing.
    // Stop lets the living particles live out their lives, and Clear removes them.
    void Play();
    void Stop();
    void Clear();

    // Extra particles of this system alone, now.
    void Emit(int count);

    // It plays for as long as it, or a system below it, is emitting or has a living particle.
    bool IsPlaying() const;
    bool IsEmitting() const { return m_IsEmitting; }
    int ParticleCount() const { return static_cast<int>(m_Particles.size()); }
    const ParticleEffect& Effect() const { return *m_Effect; }

    void SubmitInstances(InstanceSink& sink) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void LateUpdate() override;

    std::vector<Ref<ParticleSystem>> Family() const { return Object().GetComponentsInChildren<ParticleSystem>(); }
    void PlayAlone();
    void EmitDue();
    void EmitBursts(double from, double to);
    void Add(int count, double age, const EmitterPlacement& origin);
    void Finish();
    EmitterPlacement Placement() const;

    Ref<ParticleEffect> m_Effect;
    bool m_PlaysOnAwake = false;

    RandomGenerator m_Random{0};
    std::vector<Particle> m_Particles;
    bool m_IsEmitting = false;
    bool m_IsUnfinished = false;

    // Seconds since the delay ended, and where the emitter stood when they were last counted.
    double m_PlayTime = 0;
    std::optional<Vec3> m_LastPosition;
};

} // namespace Engine
