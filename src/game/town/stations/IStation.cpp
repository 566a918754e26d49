/*
 * Holds a station's availability and occupancy and shows the first in the scene. Restoring and
 * changing a state end in the same display step, but only a change sends the signal by which the
 * state is saved and a train built. A station open for building puts up a prop, whose completion
 * leads back into the change to available.
 */
#include "game/town/stations/IStation.h"

#include "engine/content/Fields.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/events/Events.h"
#include "game/sdk/progress/GameData.h"
#include "game/services/online/StatsPublisher.h"
#include "game/town/stations/Unlocker.h"
#include "game/town/zones/IStationZone.h"

namespace Tovak {

void IStation::Describe(Fields& fields) {
    fields("m_UniqueId", m_UniqueId);
    fields("m_DefaultAvailabilityState", m_DefaultAvailabilityState);
    fields("UnlockCenterTM", UnlockCenterTM);
    fields("DisplayObject", DisplayObject);
    fields("HiddenStateObject", HiddenStateObject);
}

ServiceType IStation::ServiceType() const {
    // The zone must be assigned before the service is asked for.
    return AssociatedZone->ServiceType;
}

void IStation::SetAvailabilityState(IBAvailabilityState state) {
    m_CurrentState = state;
    HandleStateChanged(state);
}

void IStation::ChangeAvailabilityState(IBAvailabilityState state) {
    if (state == m_CurrentState)
        return;
    // The new state is in place before the signal, so listeners that ask the station get it. They
    // run before the display changes.
    const IBAvailabilityState oldState = std::exchange(m_CurrentState, state);
    OnAvailabilityStateChange(this, oldState, state);
    HandleStateChanged(m_CurrentState);
}

void IStation::StartBuilding() {
    if (m_BuildProp)
        m_BuildProp->OnSelect({});
}

void IStation::SetOccupancy(Tovak::Occupancy occupancy) {
    m_Occupancy = occupancy;
    // Sent even when the occupancy is the same as before, unlike a change of availability.
    OnOccupancyChange(this, occupancy);
}

void IStation::HandleStateChanged(IBAvailabilityState newState) {
    // Taken down whatever the new state is, so a repeated call never leaves two props standing.
    TakeDownBuildProp();
    if (newState == IBAvailabilityState::NONE)
        return;
    ShowOpen(newState == IBAvailabilityState::AVAILABLE);

    if (newState == IBAvailabilityState::AVAILABLE) {
        // A restored station passes here at every load as well, hence the call that sets the state
        // only if it is not active.
        if (m_UniqueId == k_FirstLineId)
            TovakSDK::GameData->SetGameStateIfNotActive(GameStates::FirstRailLineStationBuilt);
        else if (m_UniqueId == k_FirstPlatformId)
            StatsPublisher::FirstStationUnlocked();
    } else if (newState == IBAvailabilityState::AVAILABLE_FOR_UNLOCK) {
        if (m_UniqueId == k_FirstPlatformId)
            StatsPublisher::FirstStationAvailableForUnlock();
        PutUpBuildProp();
    }
}

void IStation::ShowOpen(bool isOpen) {
    if (DisplayObject)
        DisplayObject->SetActive(isOpen);
    if (HiddenStateObject)
        HiddenStateObject->SetActive(!isOpen);
}

void IStation::PutUpBuildProp() {
    // Without a centre of its own the prop stands at the station's object.
    m_BuildProp = Unlocker::TakeFromPool(UnlockCenterTM ? *UnlockCenterTM : Object());
    m_BuildProp->SetupUnlocker({Bindings::Particles::UnlockSmall}, {this, &IStation::OnBuilt});
}

void IStation::TakeDownBuildProp() {
    // The field is emptied before the prop goes back to the pool, so the station keeps no hold on
    // a prop that may be used elsewhere.
    if (const Ref<Unlocker> prop = std::exchange(m_BuildProp, nullptr))
        prop->ReturnToPool();
}

void IStation::OnBuilt() {
    // This also takes down the prop whose callback is running.
    ChangeAvailabilityState(IBAvailabilityState::AVAILABLE);

    const Ref<ZoneUpgradeHandler> handler = AssociatedZone->ZoneUpgradeHandler;
    StationAddedToZoneEventData data;
    data.ServiceType = ServiceType();
    // One station comes with the zone and one with each income milestone: two milestones make
    // three, and a zone without a handler counts one.
    data.TotalActiveStations = (handler ? handler->MilestonesAchievedFor(UpgradeProperty::Income) : 0) + 1;
    TovakSDK::Events->TriggerEvent(TovakEvent::IStationZone::StationAddedToZone, data);
}

} // namespace Tovak
