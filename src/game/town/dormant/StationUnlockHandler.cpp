/*
 * Ties a build button to a station: Start connects the click, and Btn_Build makes the station
 * AVAILABLE. The station must be set before the first click, either by the loaded fields or by
 * Initialize.
 */
#include "game/town/dormant/StationUnlockHandler.h"

#include "engine/content/Fields.h"
#include "engine/ui/Button.h"
#include "game/town/stations/IStation.h"
#include "game/town/zones/IStationZone.h"

namespace Tovak {

REGISTER_CLASS(StationUnlockHandler);

void StationUnlockHandler::Describe(Fields& fields) {
    fields("AssociatedZone", AssociatedZone);
    fields("AssociatedStation", AssociatedStation);
    fields.Required("BuildButton", BuildButton);
}

// Overwrites both the zone and the station that were loaded from the fields.
void StationUnlockHandler::Initialize(Ref<IStationZone> associatedZone) {
    AssociatedZone = associatedZone;
    AssociatedStation = associatedZone->GetFirstStation();
}

void StationUnlockHandler::Start() {
    BuildButton->OnClick.Connect(this, &StationUnlockHandler::Btn_Build);
}

void StationUnlockHandler::Btn_Build() const {
    AssociatedStation->ChangeAvailabilityState(IBAvailabilityState::AVAILABLE);
}

} // namespace Tovak
