#pragma once

#include "engine/data/DateTime.h"
#include "engine/spline/Curve.h"
#include "game/production/items/Item.h"
#include "game/progression/boosts/PowerUp.h"
#include "game/sdk/core/StateMachine.h"
#include "game/sdk/events/TovakEvent.h"
#include "game/sdk/time/CountDownManager.h"
#include "game/ui/panels/ISingularPanelUIUser.h"
#include "game/ui/world/stock/ResourceBillboardUI.h"

namespace Tovak {

class FixedPositionStockSystem;
class GoodsCollector;
class GoodsZoneSingularPanelUIUser;
class IStationZone;
class IStock;
class LevelPool;
class WarehouseZone;
class ZoneUpgradeHandler;
enum class VaultItem;
struct GachaCardDetails;
struct ZoneUpgradeInfo;

// Where one kind of produce is made. It grows on a timer, a collector harvests it and takes it to the warehouse, and
// then the next growth begins. Of all that only the time at which the growth began is saved, under the produce's name;
// the zone's levels are saved under its object's name.
class GoodsZoneV2 : public IStateBehaviour<GoodsZoneV2>,
                    public IResourceBillboardUser,
                    public ICountDownUser,
                    public IEventsListener {
public:
    // What the zone shares with its states and its collector.
    struct Document {
        int CurrentWarehouseCapacity = 0;
        bool IsAutoCollectEnabled = false;
        bool IsActionEnabled = false; // the collect button is down, or automation has pressed it
        Ref<Tovak::LevelPool> LevelPool;

        bool IsCollecting() const { return IsAutoCollectEnabled || IsActionEnabled; }
    };

    Document StateDoc;

    // The collector's way, from its home through the field to the warehouse.
    Ref<Spline> CollectorSplinePath;

    // Where effects play and the tutorial points, and where goods leave the warehouse.
    Ref<GameObject> HandTargetTM;
    Ref<GameObject> WarehouseStockPickupPosition;

    // Fish and shrimp swim along the collector's way. Content may give them another height in the world.
    int MaxFishPerRun = 1;
    std::optional<float> SwimHeight;
    std::vector<Ref<Item>> SpawnedFishItems;

    // The size of an item in the warehouse.
    float StoredItemScale = 0.15f;

    void Describe(Fields& fields) override;

    // The owner has set its capacity by then. The first growth begins when its first station opens.
    void Initialize(Ref<IStationZone> stationZone);
    void Unlock();
    std::string GetDBKey() const;

    Item::Type ItemToGrow() const { return m_ItemToGrow; }
    Ref<Tovak::ZoneUpgradeHandler> ZoneUpgradeHandler() const { return m_ZoneUpgradeHandler; }
    Ref<GoodsCollector> GetGoodsCollector() const { return m_GoodsCollector; }
    Ref<FixedPositionStockSystem> GetResourceStockSystem() const { return m_ResourcesStockSystem; }
    Ref<ResourceBillboardUI> GetResourceBillboardUI() const { return m_ResourceBillboard; }

    // Such a zone grows for a fixed time, and counts its goods where others carry items.
    bool IsPartOf3VectorSystem() const;

    // A growth lasts the remaining time, which the end of the last harvest has set.
    void StartCountdownAndStartGrowth(bool rollInstantChance);
    void OnResourcesTransferComplete();
    float RemainingTime() const override { return m_RemainingActionTime; }
    float ActionTimeInSeconds() const override { return m_CurrentActionTime; }
    const ActionStateInfo& GetActionStateInfo() const { return m_ActionStateInfo; }
    void OnCountDownTimeUpdate(const std::string& key, TimeSpan remaining) override;
    void OnCountDownEnd(const std::string& key) override;

    // Ends the growth within half a second. While the collector walks home it ends the coming one.
    void SkipCooldown();
    void OnSkipClicked(bool isRewarded) override;
    void OnSkipButtonTrigerredWithBypass() override { Enter(); }
    bool IsInstantLuckActive() const override { return m_Payload.InstantLuckActive; }
    std::string GetInstantBadgeText() const override;

    // Until its first station opens the field has nothing to grow or skip, and its collect button builds that station
    // as a tap on the station's build prop does.
    bool AwaitsFirstStation() const;
    bool HasSomethingToSkip() const override { return !AwaitsFirstStation(); }

    // The collect button. Without automation the collector works only while it is down.
    void OnStationActionStart();
    void OnStationActionEnd() { StateDoc.IsActionEnabled = false; }
    void StartCollection();
    bool IsCollectionInProgress() const;

    // Automatable is having the card's level for it.
    bool IsZoneAutomatable() const;
    bool IsAutoCollectionEnabled() const override { return StateDoc.IsAutoCollectEnabled; }
    bool IsManualAutomationToggleOn() const;
    void SetManualAutomationToggleState(bool isOn);
    void OnEvent(TovakEvent event, const IEventData& data) override;

    // A hold tries for one level every tenth of a second, as far as the card allows.
    void OnUpgradeClicked(UpgradeProperty property);
    void OnUpgradeHeld(UpgradeProperty property);
    void OnUpgradeReleased(UpgradeProperty) { m_HoldRepeat.Stop(); }

    // The warehouse. Consuming gives nothing until an item has landed there.
    Ref<IStock> GetWarehouseStockSystem() const;
    bool HasPickupItemCount(int count) const { return ResourceAvailableAtWarehouse() >= count; }
    Ref<Item> TryConsumeFromCapacity();
    void SetCapacity(int amount);
    int ResourceAvailableAtWarehouse() const override;
    int TotalWarehouseCapacity() const override { return StateDoc.CurrentWarehouseCapacity; }

    // Selection moves the camera and opens the panel.
    void OnSelect(Action onSelectionDone);
    void ForceDeselect();
    void OnPanelClose();
    void Enter();
    void Exit();

    // While the panel is open, takes the camera to a harvest by hand, or back from it.
    void CheckCollectionCam(bool enable);

    // A walk of the collector to a percent of its way, in units a second. It goes one step with each MoveCollector.
    void SetupSplineMovement(float moveUpUntil, float travelDistance, SplineDirection direction,
                             Action onReachDestination);
    void MoveCollector();
    void TellCollectorToWait();
    void TellCollectorItReachedEnd();
    bool IsPointWithinResourceArea(double percent) const;

protected:
    StateMap CreateStates() override;

private:
    struct Payload {
        bool IsFirstTime = true;
        DateTime LastActionTime;
        bool InstantLuckActive = false;

        void Describe(Fields& fields);
    };
    struct Walk {
        float MoveUpUntil = 0;
        float TravelDistance = 0;
        SplineDirection Direction = SplineDirection::Forward;
        Action OnReachDestination;
        bool HasReachedEndPoint = false;
        bool ZoneExitTrackingDone = false;
    };

    void RestoreGrowth();
    void FetchCurrentActionTime();
    void StartCountdown();
    void SetRemainingTime(float seconds);
    void ShowRemainingTime(TimeSpan remaining);
    void ShowAwaitedStation();
    void RepaintPanel() const;
    void SavePayload() const;
    void UpdateFromWarehouseSize();
    void PlayShot(Bindings::Cameras camera, Ref<GameObject> target) const;
    void SweepField();

    VaultItem GetInstantProduceCard() const;
    void TryRollInstantProduction();

    const GachaCardDetails& Card() const;
    void InitializeAutomation();
    void FetchResourceCollectorSpeedMultiplierAndCheckForAutomation();
    void FollowAutomationSwitch();
    void StartAutomation();
    void ResetAutomationState();
    void StackedPowerUpManagerOnOnPowerUpStateChange(PowerUp powerUp, PowerUpState state);

    Routine RepeatUpgrade(UpgradeProperty property);
    void OnUgrade(const ZoneUpgradeInfo& upgradeInfo);
    void CheckForCountdownUpdate();

    std::string KEY_GOODS_ZONE;
    Item::Type m_ItemToGrow = Item::Type::Wheat;
    float m_FirstServiceTime = 0;
    float m_DefaultGrowthTime = 300;
    Ref<GoodsCollector> m_GoodsCollector;
    Ref<FixedPositionStockSystem> m_ResourcesStockSystem;
    bool m_WithTruck = false;
    Ref<WarehouseZone> m_WarehouseZone;
    Ref<IStock> m_WarehouseStockSystem;
    Ref<ResourceBillboardUI> m_ResourceBillboard;
    Ref<Tovak::ZoneUpgradeHandler> m_ZoneUpgradeHandler;
    Ref<GoodsZoneSingularPanelUIUser> m_GoodsZoneSingularPanelUIUser;
    Ref<GameObject> m_CameraTarget;
    bool m_UseCollectionCam = false;
    Bindings::Cameras m_CollectionCamBinding = Bindings::Cameras::ResourceCollectCamera1;
    Ref<GameObject> m_CollectionCamTarget;

    // Percents of the collector's way: the stretch within the field, and where whatever it has missed is swept up.
    Vec2 m_ResourceAreaMinMax{0, 1};
    bool m_DoZoneExitTracking = false;
    float m_ZoneExitPoint = 0.82f;

    Ref<IStationZone> m_StationZone;
    Ref<CountDownManager> m_CountDownManager;
    Payload m_Payload;
    float m_CurrentActionTime = 0;
    float m_RemainingActionTime = 0;
    ActionStateInfo m_ActionStateInfo;
    Walk m_Walk;
    bool m_IsPanelOpened = false;
    Action m_OnSelectionDone;
    RoutineHandle m_HoldRepeat;
};

} // namespace Tovak
