/*
 * Makes the first platform available for unlocking when the scene starts.
 */
#include "game/town/dormant/OnBoarding.h"

#include "engine/content/Fields.h"
#include "game/town/stations/StationManager.h"

namespace Tovak {

REGISTER_CLASS(OnBoarding);

void OnBoarding::Describe(Fields& fields) {
    fields.Required("m_StationManager", m_StationManager);
}

void OnBoarding::Start() {
    const Ref<IStation> station = m_StationManager->GetStationFromID(IStation::k_FirstPlatformId);
    // Only a hidden platform is changed, so one that is already unlocked does not fall back to an
    // earlier state.
    if (station->CurrentAvailabilityState() == IBAvailabilityState::HIDDEN)
        station->ChangeAvailabilityState(IBAvailabilityState::AVAILABLE_FOR_UNLOCK);
}

} // namespace Tovak
