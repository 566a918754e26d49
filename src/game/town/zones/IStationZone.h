#pragma once

#include "engine/data/OrderedSet.h"
#include "game/sdk/touch/ITouchReceiver.h"
#include "game/town/IBAvailabilityState.h"
#include "game/town/economy/ZoneUpgradeHandler.h"
#include "game/ui/UIPanelType.h"

namespace Tovak {

class IStation;
class IncomeCollectionUI;
class StationZoneSingularPanelUIUser;
class ZoneIncomeCollector;
class ZoneUI;
struct TrainDocument;

// Carried by IStationZone.ZoneUpgrade.
struct ZoneUpgradeEventData : IEventData {
    Tovak::ServiceType ServiceType = Tovak::ServiceType::NONE;
    int CurrentLevel = 0;
    bool IsMilestoneUpgrade = false;
    int MilestoneAchieved = 0;
};

// Carried by IStationZone.IncomeCollectedAtZone.
struct IncomeCollectedAtZoneEventData : IEventData {
    Tovak::ServiceType ServiceType = Tovak::ServiceType::NONE;
    double Income = 0;
};

// Carried by IStationZone.IncomeShownAtZone.
struct IncomeShownAtZoneEventData : IEventData {
    Ref<Tovak::IncomeCollectionUI> IncomeCollectionUI;
};

// A place of the town with the stations of one service. The player builds it, selects it to open its panel, upgrades it
// and collects what its trains earn. Its levels are saved under its object's name.
class IStationZone : public Component, public ITouchReceiver {
public:
    struct UnlockConfig {
        Ref<IStation> Station;
        IBAvailabilityState State = IBAvailabilityState::NONE;

        void Describe(Fields& fields);
    };

    Tovak::ServiceType ServiceType = Tovak::ServiceType::NONE;

    // A zone without levels has no handler, and one that cannot be automated no collector.
    Ref<Tovak::ZoneUpgradeHandler> ZoneUpgradeHandler;
    Ref<Tovak::ZoneIncomeCollector> ZoneIncomeCollector;

    // The station, its old state and its new one.
    Signal<Ref<IStation>, IBAvailabilityState, IBAvailabilityState> OnStationStateChangedInZone;

    // Comes when the coins of a paid upgrade have landed.
    Signal<const ZoneUpgradeInfo&> OnZoneUpgraded;

    void Describe(Fields& fields) override;

    // The town system builds its zones, has their stations restored, and then initialises them.
    void Build() { OnBuild(); }
    void Initialize();

    // A zone without stations has no first one, which is then neither hidden nor unlocked.
    virtual std::vector<Ref<IStation>> Stations() const = 0;
    Ref<IStation> GetFirstStation() const;
    Ref<IStation> GetFirstNonReceptionStation() const;
    bool IsFirstStationHidden() const;
    bool IsFirstStationUnlocked() const;

    // The first puts up the BUILD button, whose tap leads to the second. That does nothing to an unlocked zone.
    void AvailableForUnlock();
    void Unlock();

    // Show the zone's buildings, or the plot that stands for them.
    void MarkAvailable() { ShowDisplays(true); }
    void MarkUnavailable() { ShowDisplays(false); }

    // Selection moves the camera and opens the panel, though not before the first railway line is built.
    void OnSelect(Action onSelectionDone) override;
    void ForceDeselect() override;
    virtual void OnPanelClose();
    void Enter();
    void Exit();
    void UpdateUIPanel();

    // The guided first ride keeps the zones shut until the player has collected twice.
    static bool IsFirstRideGuided();

    // A hold tries for one level every tenth of a second, until it is released.
    virtual void OnUpgradeClicked(UpgradeProperty property);
    virtual void OnUpgradeHeld(UpgradeProperty property);
    virtual void OnUpgradeReleased(UpgradeProperty property);
    bool IsZoneMaxed() const { return ZoneUpgradeHandler->IsAtMaxLevel(UpgradeProperty::Income); }

    // The property's value times the service's profit multiplier and the card's value: what a run pays before boosts.
    double GetIncome(UpgradeProperty upgradeProperty) const;

    // Takes the income of one run. An automated zone calls back at once, any other when its bubble has been tapped.
    void HandleIncomeCollectionAndCallback(const TrainDocument& trainDocument, double income, bool isBoostAvailable,
                                           const Action& onDone);

    // Automation by the card's level, which never holds while players have a switch for it. Asking also shows or hides
    // the collector.
    bool IsZoneAutomated(bool isFirstStationHidden);

    // Automation by the switch. Turning it on collects the bubbles that wait.
    bool IsManualAutomationToggleOn() const { return ZoneUpgradeHandler->IsManualAutomationToggleOn(); }
    void SetManualAutomationToggleState(bool isOn);

    // The service's speed, as the secondary upgrades have set it.
    float GetInfoValue() const;

    // The onboarding marks the zone while it teaches the first upgrade.
    void EnableCoinSplashOnUpgrade() { m_IsCoinSplashEnabled = true; }
    void DisableCoinSplashOnUpgrade() { m_IsCoinSplashEnabled = false; }
    bool IsCoinSplashEnabled() const { return m_IsCoinSplashEnabled; }

    // Where the BUILD button stands, and where effects play.
    Ref<GameObject> GetZoneUnlockTM() const { return m_ZoneUnlockTM; }
    Ref<GameObject> GetZonePointerTM() const { return m_ZonePointerTM; }

    Ref<ZoneUI> GetZoneUI() const { return m_ZoneUI; }
    UIPanelType GetUIPanelType() const { return m_UIPanelType; }
    Ref<StationZoneSingularPanelUIUser> PanelUIUser() const { return m_PanelUIUser; }

    // Finds the zone's UI among its children.
    void Cache();

protected:
    // In the first a subclass lists its stations and builds each with this zone.
    virtual void OnBuild() = 0;
    virtual void OnInitialize() = 0;
    virtual void OnEnter() {}
    virtual void OnExit() {}
    virtual void OnUnlock() {}

    // The first hears of every level at once, the unlock included; the second of a paid one when its coins have landed.
    virtual void OnZoneUpgrade(const ZoneUpgradeInfo& info);
    virtual void HandleZoneUpgrade(const ZoneUpgradeInfo& /*info*/) {}

    // The save had this zone unlocked and its first station hidden, and the stations have just been opened.
    virtual void OnBrokenStateRepaired() {}

    // Whether the start shows or hides the collector by the card. The railway has no card to automate it.
    virtual bool AsksCardAtStart() const { return true; }

    // Gives the state to those that are hidden among the first milestones + 1 stations.
    void RevealStations(int milestonesAchieved, IBAvailabilityState state);

private:
    bool IsUnlocked() const { return ZoneUpgradeHandler && ZoneUpgradeHandler->IsUnlocked(); }
    void RelayStationChanges();
    bool RestoreDisplays();
    void RepairBrokenState();
    void OfferEarnedStations();
    Routine InitializeZoneUI();
    void ShowDisplays(bool isAvailable);

    void FlyCoins(const ZoneUpgradeInfo& info);
    void PresentUpgrade(const ZoneUpgradeInfo& info);
    void AnnounceUpgrade(int level, bool isMilestone, int milestone) const;

    void TrackBubble(Ref<IncomeCollectionUI> bubble);
    void ShowCollector(bool isShown);
    void AnnounceCollected(double income) const;

    Ref<StationZoneSingularPanelUIUser> m_PanelUIUser;
    UIPanelType m_UIPanelType = UIPanelType::NONE;
    std::vector<Ref<GameObject>> m_ZoneDisplays;
    Ref<GameObject> m_HiddenZoneDisplay;
    Ref<GameObject> m_CameraCenter;
    Bindings::Cameras m_EnterCamera = Bindings::Cameras::ZoneCam;
    Bindings::Cameras m_ExitCamera = Bindings::Cameras::Default;
    Ref<GameObject> m_BuildZoneCamTarget;
    Ref<GameObject> m_ZoneUnlockTM;
    Ref<GameObject> m_ZonePointerTM;
    std::vector<UnlockConfig> m_AvailableForUnlockConfigs;
    std::vector<UnlockConfig> m_UnlockConfigs;

    Ref<ZoneUI> m_ZoneUI;
    Action m_OnSelectionDone;
    RoutineHandle m_HoldRepeat;
    OrderedSet<Ref<IncomeCollectionUI>> m_ActiveIncomeCollections;
    bool m_IsCoinSplashEnabled = false;
};

} // namespace Tovak
