#pragma once

#include "game/production/trucks/ITransportVehicle.h"
#include "game/production/trucks/VehicleMover.h"
#include "game/progression/boosts/PowerUp.h"
#include "game/trains/goods/IResourceLoader.h"

namespace Tovak {

class CounterUI;
class ProceduralStockSystem;
class WarehouseZone;

// What other traffic can ask of a vehicle.
class IVehicle {
public:
    virtual ~IVehicle() = default;

    virtual Ref<GameObject> UniqueKey() const = 0;
    virtual void SetAvoidCollisionCheck(bool isAvoided) = 0;
    virtual void Start() = 0;
    virtual void Stop() = 0;
};

// A truck. It waits at its warehouse for an order, loads it, drives to the loading area, stays until the wagons have
// taken all, and drives on round its road. Its states are in TruckStates.h. After a restart it begins anew, and empty.
class ResourceTransportVehicle : public ITransportVehicle, public IResourceLoader, public IVehicle {
public:
    // The next leg of the road.
    struct Document {
        Ref<Engine::Spline> MoveOnSpline;
        double MoveUpUntil = 0;
        Action OnMoveComplete;
    };

    struct Payload {
        int TotalItemsToBeLoaded = 0;
        int CurrentItemCount = 0;
        std::string LastState;

        void Describe(Fields& fields);
    };

    // Names its record; the availability has an id of its own.
    std::string UniqueId = "TR1";

    Ref<GameObject> MovementTarget;
    Ref<GameObject> RotationTarget;
    Ref<Engine::Spline> Spline;
    Ref<Tovak::VehicleMover> VehicleMover;
    float WaitBeforeMoveTime = 0;

    // The percents of the road at which it begins to brake.
    double PickupSplinePoint = 0;
    double DropSplinePoint = 0;

    Document Doc;
    LookDirection CurrentDirection = LookDirection::Forward;

    void Describe(Fields& fields) override;
    void Initialize(Ref<TownManager> townManager) override;
    void Execute() override { MoveToPickup(); }

    // What does not fit on the truck is dropped from the order.
    void DeliveryOrderFor(int quantity);
    virtual void MoveToPickup();

    // Only the first saves the new count.
    Ref<Item> TryGetItem() override;
    Ref<Item> GetResource() override;
    Item::Type GetResourceType() const override { return TransportingItem(); }
    bool IsEmpty() const override;

    Ref<GameObject> UniqueKey() const override { return Object(); }
    void SetAvoidCollisionCheck(bool isAvoided) override { m_AvoidsCollisionCheck = isAvoided; }
    bool AvoidsCollisionCheck() const { return m_AvoidsCollisionCheck; }
    void Start() override { VehicleMover->Start(); }
    void Stop() override { VehicleMover->Stop(); }

    std::string DBKey() const { return "Key_" + UniqueId; }
    const Payload& GetPayload() const { return m_Payload; }

    // The work of its states.
    void DriveTo(double percent, StateType arrivalState);
    void StartAt(double percent);
    void StartLoading();
    void StartUnloading();
    void TriggerOBCheck() const;
    void PersistState();
    Ref<Tovak::CounterUI> CounterUI() const { return m_CounterUI; }

protected:
    StateMap CreateStates() override;

private:
    Routine LoadTruckFromWarehouse();
    void LoadItem();
    void SaveCount();
    void OnPowerUpStateChange(PowerUp powerUp, PowerUpState state);

    Ref<ProceduralStockSystem> m_Stock;
    Ref<WarehouseZone> m_AssociatedWarehouseZone;
    float m_ItemScale = 0.7f;
    float m_CounterUIScale = 5;
    float m_CounterUIHeight = 15;

    Payload m_Payload;
    Ref<Tovak::CounterUI> m_CounterUI;
    RoutineHandle m_LoadingRoutine;
    bool m_AvoidsCollisionCheck = false;
};

} // namespace Tovak
