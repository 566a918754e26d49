/*
 * Plays, stops and copies particle effects, and shakes cameras. Play and Stop expect the particle
 * system on the very object they are given.
 */
#include "game/sdk/dormant/EffectTools.h"

#include "engine/particles/ParticleSystem.h"

namespace Tovak {

REGISTER_CLASS(ParticleEffectManager);
REGISTER_CLASS(CameraShaker);

void ParticleEffectManager::Play(Ref<GameObject> object) {
    object->GetComponent<ParticleSystem>()->Play();
}

void ParticleEffectManager::Stop(Ref<GameObject> object) {
    object->GetComponent<ParticleSystem>()->Stop();
}

void ParticleEffectManager::InstantiateAndPlayOnce(Ref<GameObject> object, Vec3 position, Vec3 delta) {
    // The flag belongs to this component, not to the object: after one effect has played, a call
    // with a different one does nothing.
    if (!std::exchange(m_HasPlayedOnce, true))
        Play(InstantiateAt(object, position + delta, object->Rotation()));
}

void CameraShaker::Shake(Ref<GameObject> camera, float duration, float strength, int vibrato) {
    // A request during a running shake is dropped, neither queued nor restarted.
    if (!m_Shake.IsPlaying())
        m_Shake = Tween::ShakePosition(camera, duration, Vec3(strength), vibrato, 0);
}

Ref<GameObject> InstantiateAt(Ref<GameObject> original, Vec3 position, Quat rotation) {
    const Ref<GameObject> copy = Instantiate(original);
    copy->SetPositionAndRotation(position, rotation);
    return copy;
}

} // namespace Tovak
