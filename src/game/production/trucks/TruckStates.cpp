/*
 * Turns the phases of a truck's trip into calls on the truck itself. The states keep no data of
 * their own: direction, road, stops and load live on the ResourceTransportVehicle, so what one
 * state sets there a later one can read.
 */
#include "game/production/trucks/TruckStates.h"

#include "game/production/trucks/ResourceTransportVehicle.h"
#include "game/ui/world/FacesCamera.h"
#include "game/ui/world/stock/CounterUI.h"

namespace Tovak {

namespace {

constexpr double k_StartPercent = 0.1;

} // namespace

ResourceTransportVehicle& TruckState::Truck() const {
    return *SO<ResourceTransportVehicle>();
}

void TruckMoveToWarehouseForPickup::OnEnter() {
    Truck().CurrentDirection = LookDirection::Forward;
}

void TruckMoveToWarehouseForPickup::OnLateUpdate() {
    Truck().DriveTo(Truck().PickupSplinePoint, typeid(TruckWaitingForOrder));
}

// The truck's Doc must describe the leg before this state is entered, as the road, the end and the
// callback are read from it here.
void TruckMoving::OnEnter() {
    ResourceTransportVehicle& truck = Truck();
    truck.TriggerOBCheck();
    truck.VehicleMover->MoveOn(truck.Doc.MoveOnSpline, truck.Doc.MoveUpUntil, truck.Doc.OnMoveComplete, {0, 1},
                               truck.CurrentDirection);
    truck.PersistState();
}

void TruckLoading::OnEnter() {
    Truck().StartLoading();
    Truck().PersistState();
    FaceCamera(Truck().CounterUI()->Object());
    Truck().CounterUI()->Show();
}

void TruckLoading::OnExit() {
    Truck().CounterUI()->Hide();
}

void TruckUnloading::OnEnter() {
    Truck().StartUnloading();
    Truck().PersistState();
}

void TruckUnloading::OnLateUpdate() {
    if (Truck().IsEmpty())
        Truck().MoveToPickup();
}

void TruckReturnToStart::OnEnter() {
    // TruckMoving reads CurrentDirection on entry, so it is set before the drive is asked for.
    Truck().CurrentDirection = LookDirection::Reverse;
    Truck().DriveTo(k_StartPercent, typeid(TruckStartAtPickupPoint));
}

void TruckStartAtPickupPoint::OnEnter() {
    Truck().StartAt(Truck().PickupSplinePoint);
}

void TruckStartAtDeliveryPoint::OnEnter() {
    Truck().StartAt(Truck().DropSplinePoint);
}

} // namespace Tovak
