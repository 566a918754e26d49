#pragma once

#include "engine/data/DateTime.h"
#include "game/production/items/Item.h"
#include "game/progression/boosts/PowerUp.h"
#include "game/sdk/touch/ITouchReceiver.h"
#include "game/town/IBAvailabilityState.h"
#include "game/town/upgrades/IBUpgrade.h"
#include "game/ui/panels/IOneActionButtonPanelUIUser.h"
#include "game/ui/world/stock/ResourceBillboardUI.h"

namespace Tovak {

class ICollectionZone;
class IResourceCollector;
class IStation;
class IStationZone;
class ProceduralStockSystem;

// A field of one station: it grows on a timer, its harvester rides the field when the player collects or automation
// does, and the harvest is unloaded into a rack one item at a time. Only the end of the last harvest is saved, under
// the produce's name, from which the growth goes on while the game is closed.
class GoodsFieldStation : public Component,
                          public ITouchReceiver,
                          public IOneActionButtonPanelUIUser,
                          public IResourceBillboardUser {
public:
    // Until the first harvest ever, a field is ready this soon.
    static constexpr float k_FirstHarvestSeconds = 3;

    void Describe(Fields& fields) override;

    // Without a zone the field keeps the capacity it was given and starts growing at once.
    void Initialize(Ref<IStationZone> stationZone);
    std::string GetDBKey() const;
    Item::Type ItemToGrow() const;

    // The rack. Consuming gives nothing until an item has landed there.
    void SetCurrentCapacity(int amount) { m_CurrentCapacity = amount; }
    Ref<Item> TryConsumeFromCapacity();
    bool HasPickupItemCount(int count) const { return ResourceAvailableAtWarehouse() >= count; }
    void EnablePowerUp() { m_TimeStep = 2; }
    void DisablePowerUp() { m_TimeStep = 1; }

    bool IsResourceReady() const { return m_IsResourceReady; }
    bool IsResourceCollectorAtBeginning() const { return m_IsResourceCollectorAtBeginning; }
    bool IsResourceCollectorAtEnd() const { return m_IsResourceCollectorAtEnd; }

    // Touch
    void OnSelect(Action onSelectionDone) override;
    void ForceDeselect() override;

    // The panel
    void OnPanelClose() override;
    Ref<Sprite> ActionIcon() const override;
    std::string ActionText() const override;
    std::string ActionUnavailableText() const override;
    void OnStationActionStart() override;
    void OnStationActionEnd() override;
    float GetActionTime() const override { return m_RemainingActionTime; }
    bool IsActionEnabled() const override;

    // The billboard
    bool IsAutoCollectionEnabled() const override { return m_AutoCollectEnabled; }
    float RemainingTime() const override { return m_RemainingActionTime; }
    float ActionTimeInSeconds() const override { return m_CurrentActionTime; }
    int ResourceAvailableAtWarehouse() const override;
    int TotalWarehouseCapacity() const override { return m_CurrentCapacity; }
    void OnSkipClicked(bool isRewarded) override;
    void OnSkipButtonTrigerredWithBypass() override {}
    bool IsInstantLuckActive() const override { return false; }
    std::string GetInstantBadgeText() const override { return {}; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Payload {
        bool IsFirstTime = true;
        DateTime LastActionTime;

        void Describe(Fields& fields);
    };

    void SavePayload() const;
    float RemainingTimeFromPayload() const;
    void StartCountdownAndStartGrowth();
    Routine Countdown(float seconds);
    void OnStationStateChanged(Ref<IStation> station, IBAvailabilityState oldState, IBAvailabilityState newState);
    bool IsFirstStationAvailable() const;
    void EndReached();
    void BeginningReached();
    Routine LoadWarehouseRoutine();
    bool IsRackFull() const;
    void OnResourcesTransferComplete();
    void Leave();
    void OnPowerUpStateChange(PowerUp powerUp, PowerUpState state);

    IBUpgrade m_UpgradeForDeliveryTime = IBUpgrade::SERVICE_2_DELIVERY_TIME;
    float m_FirstServiceTime = 0;
    Ref<ProceduralStockSystem> m_RackStockSystem;
    Ref<ResourceBillboardUI> m_ResourceBillboard;
    Ref<IResourceCollector> m_ResourceCollector;
    Ref<GameObject> m_CameraTarget;
    bool m_AutoCollectEnabled = false;
    Ref<IStationZone> m_StationZone;
    ICollectionZone* m_ICollectionZone = nullptr;

    bool m_IsResourceReady = false;
    float m_CurrentActionTime = 0;
    float m_RemainingActionTime = 0;
    int m_CurrentCapacity = 0;
    RoutineHandle m_CountdownRoutine;
    RoutineHandle m_LoadWarehouseRoutine;
    RoutineHandle m_PanelRefresh;
    Payload m_Payload;
    Action m_OnSelectionDone;
    bool m_IsResourceCollectorAtEnd = false;
    bool m_IsResourceCollectorAtBeginning = true;
    float m_TimeStep = 1;
};

} // namespace Tovak
