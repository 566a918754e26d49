/*
 * Ends the life of particle effects in two ways. One component waits for the system's stop signal
 * and gives it back to the FX manager for reuse; the other polls each frame and destroys its
 * object.
 */
#include "game/sdk/effects/EffectLifetime.h"

#include "engine/content/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/effects/FXManager.h"

namespace Tovak {

REGISTER_CLASS(ReturnFXAfter);
REGISTER_CLASS(DestroyParticleAfter);

void ReturnFXAfter::Awake() {
    GetComponent<ParticleSystem>()->OnStopped.Connect(this, &ReturnFXAfter::ReturnFX);
}

void ReturnFXAfter::ReturnFX() {
    TovakSDK::FX->ReturnFX(GetComponent<ParticleSystem>());
}

void DestroyParticleAfter::Describe(Fields& fields) {
    fields("DestroyParent", DestroyParent);
    fields("DestroyDelay", DestroyDelay);
}

void DestroyParticleAfter::Start() {
    m_ParticleSystem = GetComponent<ParticleSystem>();
    m_StartTime = Time::Now();
}

void DestroyParticleAfter::Update() {
    // A delay of 0 means no time limit. With a delay of 2 and a start at 10, the effect goes on
    // the first frame after 12, even if it is still playing.
    const bool isOverdue = DestroyDelay != 0 && Time::Now() - m_StartTime > DestroyDelay;
    if (isOverdue || !m_ParticleSystem->IsPlaying())
        DestroyParticleSystem();
}

void DestroyParticleAfter::DestroyParticleSystem() {
    // An object without a parent is still destroyed by itself, even when DestroyParent is set.
    if (DestroyParent && Object().Parent())
        Object().Parent()->Destroy();
    Object().Destroy();
}

} // namespace Tovak
