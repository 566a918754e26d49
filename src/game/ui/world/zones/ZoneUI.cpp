/*
 * Decides which of a zone's floating widgets may appear, and decides again as the town changes.
 * Initialize stores the zone, prepares the unlock button, subscribes through Listen and then sets
 * the first state. Two gates work apart from each other: the prerequisite service together with
 * the first milestone opens the unlock button, while m_CanShowZoneUI holds back the upgrade
 * indicator and the next station's marker.
 */
#include "game/ui/world/zones/ZoneUI.h"

#include "engine/content/Fields.h"
#include "engine/ui/Canvas.h"
#include "game/sdk/TovakSDK.h"
#include "game/town/service/TownTrainSystem.h"
#include "game/town/stations/IStation.h"
#include "game/town/zones/IStationZone.h"
#include "game/ui/world/zones/ZoneUINextStationUnlockUI.h"
#include "game/ui/world/zones/ZoneUnlockUI.h"

namespace Tovak {

REGISTER_CLASS(ZoneUI);

void ZoneUI::Describe(Fields& fields) {
    fields.Required("m_UpgradeIndicatorCanvas", m_UpgradeIndicatorCanvas);
    fields.Required("m_ZoneUnlockUI", m_ZoneUnlockUI);
    fields.Required("PreReqServiceType", PreReqServiceType);
    fields.Required("NextStationUnlockUI", NextStationUnlockUI);
}

void ZoneUI::Initialize(Ref<IStationZone> stationZone) {
    m_StationZone = stationZone;
    m_CanShowZoneUI = TovakSDK::GameData->IsGameStateActive(GameStates::FirstRailLineStationBuilt);
    m_ZoneUnlockUI->Initialize(stationZone);
    // Listen dereferences m_StationZone, so the zone must be stored by now.
    Listen();

    // A zone whose own service is the prerequisite skips the milestone check as well. EnableUI
    // relies on the station and cost that m_ZoneUnlockUI->Initialize has just stored, and still
    // shows nothing unless that station is hidden.
    if (stationZone->ServiceType == PreReqServiceType || IsPrerequisiteMet())
        m_ZoneUnlockUI->EnableUI();
    else
        m_ZoneUnlockUI->DisableUI();
    HandleZoneUpgradeIndicatorUI();
    NextStationUnlockUI->Initialize(stationZone, m_CanShowZoneUI);
}

void ZoneUI::Listen() {
    m_StationZone->ZoneUpgradeHandler->OnZoneUpgradableStateChange.Connect(
        this, [this](bool) { HandleZoneUpgradeIndicatorUI(); });
    // The indicator depends on the first station being unlocked, so its becoming available can
    // make the sign due. A zone without such a station has nothing to connect.
    if (const Ref<IStation> first = m_StationZone->GetFirstNonReceptionStation())
        first->OnAvailabilityStateChange.Connect(this, [this](auto, auto, IBAvailabilityState newState) {
            if (newState == IBAvailabilityState::AVAILABLE)
                HandleZoneUpgradeIndicatorUI();
        });
    // OnDestroy walks the same array, so a state added to it is both registered and removed.
    for (const GameStates state : k_HeardStates)
        TovakSDK::GameData->AddGameStateUpdateListener(state, this);
    TownTrainSystem::Current()->OnActiveServicesUpdated.Connect(this, [this](ServiceType service) {
        if (service == PreReqServiceType)
            OfferIfPrerequisiteMet();
    });
}

// The milestone store outlives the town.
void ZoneUI::OnDestroy() {
    if (TovakSDK::GameData)
        for (const GameStates state : k_HeardStates)
            TovakSDK::GameData->RemoveGameStateUpdateListener(state, this);
}

void ZoneUI::OnGameStateUpdate(GameStates state) {
    // The milestone concerns only the unlock button. The other heard states, the first railway
    // line and the second income, lift m_CanShowZoneUI instead.
    if (state == GameStates::FirstMilestoneAchievedOnZone1)
        OfferIfPrerequisiteMet();
    else
        EnableZoneUI();
}

// The service and the milestone may come in either order. Each event tests both, so whichever
// comes last opens the button.
bool ZoneUI::IsPrerequisiteMet() const {
    return TownTrainSystem::Current()->ActiveServices().Contains(PreReqServiceType) &&
           TovakSDK::GameData->IsGameStateActive(GameStates::FirstMilestoneAchievedOnZone1);
}

void ZoneUI::OfferIfPrerequisiteMet() {
    if (IsPrerequisiteMet())
        m_ZoneUnlockUI->EnableUI();
}

void ZoneUI::EnableZoneUI() {
    m_CanShowZoneUI = true;
    NextStationUnlockUI->SetCanShow(true);
    HandleZoneUpgradeIndicatorUI();
}

void ZoneUI::HandleZoneUpgradeIndicatorUI() {
    m_UpgradeIndicatorCanvas->SetEnabled(m_CanShowZoneUI && !IStationZone::IsFirstRideGuided() &&
                                         m_StationZone->IsFirstStationUnlocked() &&
                                         m_StationZone->ZoneUpgradeHandler->IsZoneUpgradable());
}

void ZoneUI::ForceHideUpgradeIndicator() {
    m_UpgradeIndicatorCanvas->SetEnabled(false);
}

void ZoneUI::HideNextStationUnlockUI() {
    NextStationUnlockUI->Hide();
}

} // namespace Tovak
