#pragma once

#include "game/sdk/core/StateMachine.h"

// A truck's cycle, with TruckMoving for each of its two legs:
//
//     TruckMoveToWarehouseForPickup -> TruckWaitingForOrder -> TruckLoading -> TruckUnloading

namespace Tovak {

class ResourceTransportVehicle;

class TruckState : public IState {
protected:
    ResourceTransportVehicle& Truck() const;
};

class TruckMoveToWarehouseForPickup : public TruckState {
public:
    void OnEnter() override;
    void OnLateUpdate() override;
};

// Drives the leg in the truck's document.
class TruckMoving : public TruckState {
public:
    void OnEnter() override;
};

// The truck zone hands orders to trucks in this state.
class TruckWaitingForOrder : public TruckState {};

class TruckLoading : public TruckState {
public:
    void OnEnter() override;
    void OnExit() override;
};

class TruckUnloading : public TruckState {
public:
    void OnEnter() override;
    void OnLateUpdate() override;
};

// The cycle enters none of these three. The first backs to the start of the road, and the others put the truck at a
// stop with its saved load.
class TruckReturnToStart : public TruckState {
public:
    void OnEnter() override;
};

class TruckStartAtPickupPoint : public TruckState {
public:
    void OnEnter() override;
    void OnLateUpdate() override { StateObject->ChangeState<TruckLoading>(); }
};

class TruckStartAtDeliveryPoint : public TruckState {
public:
    void OnEnter() override;
    void OnLateUpdate() override { StateObject->ChangeState<TruckUnloading>(); }
};

} // namespace Tovak
