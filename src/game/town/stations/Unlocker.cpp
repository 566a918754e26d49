/*
 * Turns a tap on the build prop into a timed sequence: the unlock animation, a particle, and then
 * the owner's action, 1.25 + 0.5 = 1.75 seconds after the tap. TakeFromPool only places the prop;
 * SetupUnlocker has to follow, as it sets the particle and the action.
 */
#include "game/town/stations/Unlocker.h"

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/effects/FXManager.h"
#include "game/sdk/events/Events.h"

namespace Tovak {

REGISTER_CLASS(Unlocker);

namespace {

// From the tap to the particle, and from there to the unlock.
constexpr float k_AnimationSeconds = 1.25f;
constexpr float k_ParticleSeconds = 0.5f;

} // namespace

Ref<Unlocker> Unlocker::TakeFromPool(const GameObject& marker) {
    return PutUp(Type::Unlocker, marker).As<Unlocker>();
}

void Unlocker::Describe(Fields& fields) {
    IUnlocker::Describe(fields);
    fields.Required("m_Animator", m_Animator);
}

void Unlocker::SetupUnlocker(Config config, Action onUnlock) {
    m_Config = config;
    Arm(std::move(onUnlock));
    // A pooled prop may have played its unlock before, so its animator is sent back to Idle.
    m_Animator->SetTrigger("Idle");
}

void Unlocker::BeginUnlock() {
    TovakSDK::Events->TriggerEvent(TovakEvent::Unlocker::UnlockingInitiated);
    m_Animator->SetTrigger("Unlock");
    const auto burst = [this] {
        TovakSDK::FX->PlayFX(m_Config.UnlockParticle, Object().Position());
        FinishAfter(k_ParticleSeconds);
    };
    ExecuteAfter(k_AnimationSeconds, {this, burst});
}

} // namespace Tovak
