/*
 * Runs one stop through its unlocking and its requests. AssignService occupies the stop and puts
 * up a bubble; a pickup takes the bubble down, announces the customer as served and frees the stop
 * after a delay, while a failed pickup brings the bubble back for the same service. Occupancy
 * changes go through SetOccupancy, whose signal tells listeners when the stop can be used. Delayed
 * steps run as routines on this component.
 */
#include "game/trains/substations/TrainSubStation.h"

#include "engine/content/Fields.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/sdk/GameManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/camera/CameraSwitcher.h"
#include "game/sdk/effects/FXManager.h"
#include "game/sdk/events/Events.h"
#include "game/services/abtest/ABTestManager.h"
#include "game/services/online/CloudDBManager.h"
#include "game/ui/world/customers/CustomerBlobManager.h"
#include "game/ui/world/customers/CustomerRequestUIManager.h"

namespace Tovak {

REGISTER_CLASS(TrainSubStation);

namespace {

constexpr float k_BlobProgress = 0.8f;
constexpr float k_BlobHeight = 40;
constexpr double k_PickupSeconds = 1.5;
constexpr double k_SilentPickupSeconds = 5;
constexpr double k_GrumbleSeconds = 1.5;
// The unlock sequence waits 0.5 + 0.5 + 0.3 + 1.5 = 2.8 seconds in all, so the stop becomes free
// about 0.3 seconds after this shot ends.
constexpr float k_UnlockShotSeconds = 2.5f;

void SetActiveIfPresent(Ref<GameObject> object, bool isActive) {
    if (object)
        object->SetActive(isActive);
}

CustomerRequestUIManager& Requests() {
    return *GameManager::Instance()->GetManager<CustomerRequestUIManager>();
}

} // namespace

void TrainSubStation::Describe(Fields& fields) {
    fields.Required("m_Display", m_Display);
    fields("m_OptionalZoomedOutDisplay", m_OptionalZoomedOutDisplay);
    fields("m_TownDisplayObject", m_TownDisplayObject);
    fields("m_WaitingCustomers", m_WaitingCustomers);
    fields.Required("m_CustomerBlobPosition", m_CustomerBlobPosition);
    fields.Required("m_UnlockTM", m_UnlockTM);
    fields("m_PointerTM", m_PointerTM);
    fields("m_DefaultState", m_DefaultState);
    m_Stickmen.Describe(fields);
}

void TrainSubStation::Init(int substationIndex) {
    CurrentAssignedServiceType = ServiceType::NONE;
    SubstationIndex = substationIndex;
}

void TrainSubStation::SetOccupancy(Tovak::Occupancy occupancy) {
    // The new value is stored before the signal goes out, so a listener that asks for the
    // occupancy reads the new one.
    if (std::exchange(m_Occupancy, occupancy) != occupancy)
        OnOccupancyChange(this, occupancy);
}

// Applies a state at once, without the camera, the effects or a signal that
// ChangeAvailabilityState brings. A state other than AVAILABLE is only stored, and the displays
// stay as they are.
void TrainSubStation::SetAvailabilityState(IBAvailabilityState state) {
    m_CurrentAvailabilityState = state;
    if (state != IBAvailabilityState::AVAILABLE)
        return;
    if (ABTestManager::IS_ACTIVE_FTUE_AB_T1 && m_OptionalZoomedOutDisplay)
        SwitchToClosedBoxDisplay();
    else
        m_Display->SetActive(true);
    SetActiveIfPresent(m_TownDisplayObject, true);
}

// Asking for the current state again does nothing, so the unlock sequence is not replayed. The
// signal does not wait for that sequence to end; the UnlockComplete event marks its end.
void TrainSubStation::ChangeAvailabilityState(IBAvailabilityState newState) {
    const IBAvailabilityState oldState = std::exchange(m_CurrentAvailabilityState, newState);
    if (newState == oldState)
        return;
    if (newState == IBAvailabilityState::AVAILABLE)
        StartRoutine(PlayUnlockSequence());
    else if (newState == IBAvailabilityState::HIDDEN)
        m_Display->SetActive(false);
    OnAvailabilityStateChange(this, oldState, newState);
}

Routine TrainSubStation::PlayUnlockSequence() {
    // Holds the stop as occupied until it is fully built.
    SetOccupancy(Occupancy::Occupied);
    TovakSDK::Cam->PlayCam({.Camera = Bindings::Cameras::TrainStationZoomCam,
                            .Target = m_UnlockTM,
                            .DisableWorldSwipe = true,
                            .DisableTouch = true,
                            .ForceDeselectUI = true,
                            .IsTemporary = true,
                            .TemporaryTime = k_UnlockShotSeconds});
    co_await Seconds(0.5);
    TovakSDK::FX->PlayFX(Bindings::Particles::UnlockSmall, m_UnlockTM->Position());
    co_await Seconds(0.5);
    m_Display->SetActive(true);
    co_await Seconds(0.3);
    if (m_TownDisplayObject) {
        // Shrunk to nothing before it is switched on, so that it grows into view instead of first
        // flashing at full size.
        m_TownDisplayObject->SetLocalScale({});
        m_TownDisplayObject->SetActive(true);
        Tween::Scale(m_TownDisplayObject, 1, 0.25f).Ease(Ease::OutBack);
    }
    co_await Seconds(1.5);
    // Freed before the event, so that those who handle UnlockComplete already find the stop free.
    SetOccupancy(Occupancy::Free);
    TovakSDK::Events->TriggerEvent(TovakEvent::TrainSubstation::UnlockComplete,
                                   SubstationUnlockEventData(SubstationIndex, this));
}

void TrainSubStation::AssignService(ServiceType serviceType) {
    // Set before the occupancy signal, so that its listeners can already read which service is
    // wanted.
    CurrentAssignedServiceType = serviceType;
    HasPickupBeenInitiated = false;
    SetOccupancy(Occupancy::Occupied);
    LastAssignedServiceType = serviceType;
    ShowRequestImageFor(serviceType);
    SetActiveIfPresent(m_WaitingCustomers, true);
    HasTrainBeenAssigned = false;
    IsServiceInProgress = true;
}

void TrainSubStation::PickupCustomers() {
    ShowCustomerBlob(true);
    Pickup(k_PickupSeconds);
}

void TrainSubStation::PickupCustomersSilent() {
    Pickup(k_SilentPickupSeconds);
}

// The common part of both pickups. The stop stays occupied with its service type set until the
// delay is over, 1.5 seconds normally and 5 for the silent one, and so the event below can still
// carry that type.
void TrainSubStation::Pickup(double secondsUntilFree) {
    HasPickupBeenInitiated = true;
    HideRequestImage();
    SetActiveIfPresent(m_WaitingCustomers, false);
    StartRoutine(ExecuteAfterTime(secondsUntilFree, {this, &TrainSubStation::MarkSubstationFree}));
    TovakSDK::Events->TriggerEvent(TovakEvent::TrainSubstation::CustomerServed,
                                   CustomerServedEventData(CurrentAssignedServiceType));
    TovakSDK::CloudDB->LogFirebaseEventOnce("first_customer_pickup");
}

// Leaves IsServiceInProgress alone, since the train may still be under way; EndService clears it.
// LastAssignedServiceType also stays.
void TrainSubStation::MarkSubstationFree() {
    CurrentAssignedServiceType = ServiceType::NONE;
    SetOccupancy(Occupancy::Free);
    HasTrainBeenAssigned = false;
}

void TrainSubStation::ShowFailedPickupUI() {
    HideRequestImage();
    ShowCustomerBlob(false);
    // The handle is kept so that HideRequestImage can call off the return. A second failure within
    // the 1.5 seconds therefore starts the wait anew instead of adding another bubble.
    m_ShowRequestAgain = StartRoutine(
        ExecuteAfterTime(k_GrumbleSeconds, {this, [this] { ShowRequestImageFor(LastAssignedServiceType); }}));
}

void TrainSubStation::ShowCustomerBlob(bool isHappy) const {
    GameManager::Instance()->GetManager<CustomerBlobManager>()->ShowCustomer(
        k_BlobProgress, m_CustomerBlobPosition->Position() + Axis::Up * k_BlobHeight,
        isHappy ? CustomerBlobUI::State::Happy : CustomerBlobUI::State::Angry);
}

// Taking down the old bubble first keeps the stop to one at a time. The sprite is kept apart from
// the bubble and stays readable after the bubble has been returned.
void TrainSubStation::ShowRequestImageFor(ServiceType serviceType) {
    HideRequestImage();
    m_LastCustomerRequestUI = Requests().ShowAndGetCustomerRequestAt(Object().Position(), serviceType);
    m_CustomerRequestSprite = m_LastCustomerRequestUI->IconUI()->GetSprite();
}

// Also calls off a bubble's return after a failed pickup, so that none outlives its request.
void TrainSubStation::HideRequestImage() {
    m_ShowRequestAgain.Stop();
    if (m_LastCustomerRequestUI)
        Requests().ReturnCustomerRequest(m_LastCustomerRequestUI);
    // Cleared so that a later call does not return the same bubble twice.
    m_LastCustomerRequestUI = nullptr;
}

// Shows one look and hides the other. With true and no closed box nothing would be visible, which
// is why SwitchToClosedBoxDisplay checks for one first.
void TrainSubStation::ShowDisplays(bool isClosedBox) {
    m_Display->SetActive(!isClosedBox);
    SetActiveIfPresent(m_OptionalZoomedOutDisplay, isClosedBox);
}

// The action is taken by value, so the routine holds its own copy throughout the wait.
Routine TrainSubStation::ExecuteAfterTime(double time, Action action) {
    co_await Seconds(time);
    action();
}

} // namespace Tovak
