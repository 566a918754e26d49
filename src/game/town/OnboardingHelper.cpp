/*
 * While enabled, listens for finished onboarding steps and, after the first step on level 1, makes
 * the first platform's zone available for unlocking.
 */
#include "game/town/OnboardingHelper.h"

#include "engine/content/Fields.h"
#include "game/sdk/progress/GameLevelManagerV2.h"
#include "game/town/TownManager.h"
#include "game/town/stations/StationManager.h"
#include "game/town/zones/IStationZone.h"
#include "game/tutorials/onboarding/OnboardingManager.h"

namespace Tovak {

REGISTER_CLASS(OnboardingHelper);

void OnboardingHelper::Describe(Fields& fields) {
    fields.Required("m_OnboardingManager", m_OnboardingManager);
}

void OnboardingHelper::OnEnable() {
    m_OnboardingManager->OnOnboardingStepComplete.Connect(this, &OnboardingHelper::OnOnboardingStepComplete);
}

void OnboardingHelper::OnDisable() {
    // The manager may already be destroyed when the scene is torn down.
    if (m_OnboardingManager)
        m_OnboardingManager->OnOnboardingStepComplete.Disconnect(this);
}

// The opening words are said again after a restart, even one that came just after the zone was built.
void OnboardingHelper::OnOnboardingStepComplete(int stepIndex) const {
    // Steps count from 0, while the level compared here is number 1.
    if (stepIndex != 0 || TovakSDK::GameLevel->CurrentLevelNumber() != 1)
        return;
    const Ref<IStationZone> zone =
        TovakSDK::Town->StationManager()->GetStationFromID(IStation::k_FirstPlatformId)->AssociatedZone;
    // The step can complete again after a restart, and a zone that is already unlocked must not be
    // offered for unlocking a second time.
    if (!zone->ZoneUpgradeHandler->IsUnlocked())
        zone->AvailableForUnlock();
}

} // namespace Tovak
