#include "game/town/OnboardingHelper.h"

#include "game/sdk/progress/GameLevelManagerV2.h"
#include "game/town/TownManager.h"
#include "game/town/stations/StationManager.h"
#include "game/town/zones/IStationZone.h"

namespace Tovak {

REGISTER_CLASS(OnboardingHelper);

void OnboardingHelper::OnOnboardingStepComplete(int stepIndex) const {
    if (stepIndex == 0 && TovakSDK::GameLevel->CurrentLevelNumber() == 1)
        TovakSDK::Town->StationManager()
            ->GetStationFromID(IStation::k_FirstPlatformId)
            ->AssociatedZone->AvailableForUnlock();
}

} // namespace Tovak
