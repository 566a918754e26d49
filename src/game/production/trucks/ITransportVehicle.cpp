/*
 * Holds what transport vehicles share: reading the content fields, finding the service's station
 * zone and turning an availability into a state. Build comes first, because SetAvailabilityState
 * needs the state machine that Build sets up.
 */
#include "game/production/trucks/ITransportVehicle.h"

#include "engine/content/Fields.h"
#include "game/town/service/TownTrainSystem.h"

namespace Tovak {

void ITransportVehicle::Describe(Fields& fields) {
    IStateBehaviour::Describe(fields);
    fields.Required("m_UniqueId", m_UniqueId);
    fields("m_DefaultAvailabilityState", m_DefaultAvailabilityState);
    fields.Required("m_DisplayGO", m_DisplayGO);
    fields.Required("m_AssociatedServiceType", m_AssociatedServiceType);
    fields.Required("m_TransportingItem", m_TransportingItem);
}

StateMap ITransportVehicle::CreateStates() {
    return MakeStates<TransportVehicleHidden, TransportVehicleAvailable>();
}

void ITransportVehicle::Build(Ref<TownManager> townManager) {
    InitializeStateBehaviour();
    const Ref<TownTrainSystem> railway = townManager->GetTownSystem<TownTrainSystem>();
    // Asks for the zone only when the railway lists the service; otherwise AssociatedStationZone
    // stays empty.
    if (std::ranges::count(railway->AllServices(), m_AssociatedServiceType) > 0)
        AssociatedStationZone = railway->GetStationZoneFor(m_AssociatedServiceType);
}

// Another value, such as NONE, is recorded but leaves the state as it was. This call announces
// nothing, unlike ChangeAvailabilityState.
void ITransportVehicle::SetAvailabilityState(IBAvailabilityState state) {
    m_CurrentAvailabilityState = state;
    if (state == IBAvailabilityState::HIDDEN)
        ChangeState<TransportVehicleHidden>();
    else if (state == IBAvailabilityState::AVAILABLE)
        ChangeState<TransportVehicleAvailable>();
}

void ITransportVehicle::ChangeAvailabilityState(IBAvailabilityState state) {
    if (state == m_CurrentAvailabilityState)
        return;
    SetAvailabilityState(state);
    OnAvailabilityStateChange(this, m_DefaultAvailabilityState, state);
}

} // namespace Tovak
