#pragma once

#include "game/sdk/Bindings.h"
#include "game/sdk/touch/ITouchReceiver.h"
#include "game/town/ServiceType.h"
#include "game/town/economy/UpgradeProperty.h"
#include "game/ui/UIPanelType.h"

namespace Tovak {

class WarehouseSingularPanelUIUser;
class ZoneUpgradeHandler;
struct ZoneUpgradeInfo;

// The store beside a goods service, locked until that service runs. Its card decides how much it holds; its levels,
// which are saved under the name of its object, buy trucks.
class IWarehouseZone : public Component, public ITouchReceiver {
public:
    ServiceType AssociatedServiceType = ServiceType::NONE;
    Ref<Tovak::ZoneUpgradeHandler> ZoneUpgradeHandler;
    Ref<WarehouseSingularPanelUIUser> PanelUIUser;

    Signal<const ZoneUpgradeInfo&> OnZoneUpgraded; // once the upgrade's coins have landed

    void Describe(Fields& fields) override;

    // For each zone that uses the warehouse to call; only the first call counts.
    void Initialise();

    bool IsUnlocked() const;
    void Unlock();
    void MarkAvailable();
    void MarkUnavailable();

    // Six places and the value of its card.
    double GetCapacityFromGacha() const;
    double GetIncome(UpgradeProperty upgradeProperty) const;
    double GetInfoValue() const { return 1; }

    Ref<GameObject> GetZonePointerTM() const { return m_ZonePointerTM; }

    // Opening and closing its panel.
    void OnSelect(Action onSelectionDone) override;
    void ForceDeselect() override;
    void OnPanelClose();
    void UpdateUIPanel();

    // The panel's button: a click buys one level, and a hold goes on buying until its release.
    void OnUpgradeClicked(UpgradeProperty upgradeProperty);
    void OnUpgradeHeld(UpgradeProperty upgradeProperty);
    void OnUpgradeReleased(UpgradeProperty) { m_HoldRepeat.Stop(); }

protected:
    virtual void OnZoneUpgrade(const ZoneUpgradeInfo& upgradeInfo);
    virtual void HandleZoneUpgrade(const ZoneUpgradeInfo& /*upgradeInfo*/) {}
    virtual void OnUnlock() {}

private:
    static constexpr int k_StartingCapacity = 6;

    void Enter();
    void Exit();
    void PresentUpgrade(const ZoneUpgradeInfo& upgradeInfo);
    void SetAtMaxLevel(bool isAtMaxLevel);

    Ref<GameObject> m_ZonePointerTM;
    std::vector<Ref<GameObject>> m_ZoneDisplays;
    Ref<GameObject> m_HiddenZoneDisplay;
    Ref<GameObject> m_CameraCenter;
    Bindings::Cameras m_EnterCamera = Bindings::Cameras::ZoneCam;
    Bindings::Cameras m_ExitCamera = Bindings::Cameras::Default;
    Ref<GameObject> m_ZoneUI;
    UIPanelType m_UIPanelType = UIPanelType::UpgradePanelSingular;

    Action m_OnSelectionDone;
    RoutineHandle m_HoldRepeat;
    bool m_IsInitialised = false;
    bool m_IsAtMaxLevel = false;
};

// Passes a tap on one of a warehouse's colliders to the warehouse.
class WarehouseTouchReceiver : public Component, public ITouchReceiver {
public:
    void OnSelect(Action onSelectionDone) override { m_StationZonne->OnSelect(std::move(onSelectionDone)); }
    void ForceDeselect() override { m_StationZonne->ForceDeselect(); }

    // Finds the warehouse among the parents.
    void Cache() { m_StationZonne = Object().GetComponentInParent<IWarehouseZone>(); }

protected:
    void Awake() override { Cache(); }

private:
    Ref<IWarehouseZone> m_StationZonne;
};

} // namespace Tovak
