/*
 * Carries a change of availability through to the object and its work. ChangeAvailabilityState
 * stores the state, calls OnUnlock if it is now available, and then signals; an area's OnUnlock
 * plays an effect and leaves the rest to a delayed ApplyAvailability.
 */
#include "game/production/resources/IResourceZoneComponent.h"

#include "engine/content/Fields.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/effects/FXManager.h"
#include "game/sdk/support/Helper.h"

namespace Tovak {

namespace {

constexpr float k_UnlockSeconds = 1;

} // namespace

void IResourceZoneComponent::Describe(Fields& fields) {
    fields("m_UniqueId", m_UniqueId);
    fields("m_DefaultAvailabilityState", m_DefaultAvailabilityState);
}

void IResourceZoneComponent::ChangeAvailabilityState(IBAvailabilityState state) {
    if (std::exchange(m_CurrentAvailabilityState, state) == state)
        return;
    if (state == IBAvailabilityState::AVAILABLE)
        OnUnlock();
    OnAvailabilityStateChange(this, m_DefaultAvailabilityState, state);
}

// The area is still inactive, so it cannot wait by itself.
void IResourceArea::OnUnlock() {
    TovakSDK::FX->PlayFX(Bindings::Particles::UnlockSmall, Object().Position());
    // The state is read again when the delay ends, so an area hidden in the meantime is
    // deactivated, not started.
    Helper::ExecuteAfter(k_UnlockSeconds, {this, &IResourceArea::ApplyAvailability});
}

// In a state other than these two the object stays as it is.
void IResourceArea::ApplyAvailability() {
    if (CurrentAvailabilityState() == IBAvailabilityState::AVAILABLE) {
        Object().SetActive(true);
        StartAreaWork();
    } else if (CurrentAvailabilityState() == IBAvailabilityState::HIDDEN) {
        Object().SetActive(false);
    }
}

} // namespace Tovak
