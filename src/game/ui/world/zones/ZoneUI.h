#pragma once

#include "game/sdk/progress/GameData.h"
#include "game/town/ServiceType.h"

namespace Tovak {

class IStationZone;
class ZoneUINextStationUnlockUI;
class ZoneUnlockUI;

// What floats over a zone, and when: the sign of an affordable upgrade, the unlock button and the next station's
// marker.
class ZoneUI : public Component, public IGameStateUpdateListener {
public:
    // The zone is offered once this service runs. One that names its own is offered from the start.
    ServiceType PreReqServiceType = ServiceType::NONE;
    Ref<ZoneUINextStationUnlockUI> NextStationUnlockUI;

    void Describe(Fields& fields) override;
    void Initialize(Ref<IStationZone> stationZone);

    // The player selects the zone, and leaves it.
    void OnZoneEnter() { ForceHideUpgradeIndicator(); }
    void OnZoneExit() { HandleZoneUpgradeIndicatorUI(); }

    // The first shows the indicator if it is due; the second hides it until that is next decided.
    void HandleZoneUpgradeIndicatorUI();
    void ForceHideUpgradeIndicator();
    Ref<Canvas> UpgradeIndicatorCanvas() const { return m_UpgradeIndicatorCanvas; }

    // Until this, or the first railway line, only the unlock button shows.
    void EnableZoneUI();
    void HideNextStationUnlockUI();

    void OnGameStateUpdate(GameStates state) override;
    void OnDestroy() override;

private:
    static constexpr GameStates k_HeardStates[] = {GameStates::FirstRailLineStationBuilt,
                                                   GameStates::FirstMilestoneAchievedOnZone1,
                                                   GameStates::SecondIncomeCollected};

    void Listen();
    bool IsPrerequisiteMet() const;
    void OfferIfPrerequisiteMet();

    Ref<Canvas> m_UpgradeIndicatorCanvas;
    Ref<ZoneUnlockUI> m_ZoneUnlockUI;

    Ref<IStationZone> m_StationZone;
    bool m_CanShowZoneUI = false;
};

} // namespace Tovak
