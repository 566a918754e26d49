#pragma once

#include "game/sdk/events/TovakEvent.h"
#include "game/town/Occupancy.h"
#include "game/town/ServiceType.h"
#include "game/town/stations/IAvailabilityComponent.h"
#include "game/trains/substations/StickmanCrowd.h"

namespace Tovak {

class CustomerRequestUI;
class TrainSubStation;

// Carried by TrainSubstation.CustomerServed.
struct CustomerServedEventData : IEventData {
    explicit CustomerServedEventData(Tovak::ServiceType serviceType) : ServiceType(serviceType) {}

    Tovak::ServiceType ServiceType;
};

// Carried by TrainSubstation.UnlockComplete.
struct SubstationUnlockEventData : IEventData {
    SubstationUnlockEventData(int substationIndex, Ref<TrainSubStation> subStation)
        : SubstationIndex(substationIndex), SubStation(subStation) {}

    int SubstationIndex;
    Ref<TrainSubStation> SubStation;
};

// A stop on a railway line, where one request at a time waits under its bubble until a train of its service passes.
class TrainSubStation : public Component, public IAvailabilityComponent {
public:
    // Set by the line.
    int SubstationIndex = 0;
    std::vector<ServiceType> ExcludedServiceTypes;

    // The request. The first is NONE while there is none; the second stays until the next.
    ServiceType CurrentAssignedServiceType = ServiceType::NONE;
    ServiceType LastAssignedServiceType = ServiceType::NONE;
    bool IsServiceInProgress = false;
    bool HasTrainBeenAssigned = false;
    bool HasPickupBeenInitiated = false;

    Signal<Ref<TrainSubStation>, Tovak::Occupancy> OnOccupancyChange;

    void Describe(Fields& fields) override;
    void Init(int substationIndex);

    std::string UniqueId() const override { return m_UniqueId; }
    void SetUniqueId(std::string uniqueId) { m_UniqueId = std::move(uniqueId); }

    // Only a change is announced.
    Tovak::Occupancy Occupancy() const { return m_Occupancy; }
    void SetOccupancy(Tovak::Occupancy occupancy);

    IBAvailabilityState DefaulAvailabilitytState() const override { return m_DefaultState; }
    IBAvailabilityState CurrentAvailabilityState() const override { return m_CurrentAvailabilityState; }
    void SetAvailabilityState(IBAvailabilityState state) override;

    // The change in play. Opening takes the camera, builds the stop and its house, and keeps it occupied meanwhile.
    void ChangeAvailabilityState(IBAvailabilityState newState);

    // A request is placed here, gets its train, and sees that train come home.
    void AssignService(ServiceType serviceType);
    void BeginService(ServiceType /*serviceType*/) { HasTrainBeenAssigned = true; }
    void EndService() { IsServiceInProgress = false; }

    // The customers leave, and the substation is free a little later. The silent pickup shows no happy face and takes
    // longer.
    void PickupCustomers();
    void PickupCustomersSilent();
    void MarkSubstationFree();

    // A full train has passed: the customers grumble and wait on.
    void ShowFailedPickupUI();

    // The icon of the latest request.
    Ref<Sprite> CustomerRequestSprite() const { return m_CustomerRequestSprite; }

    // Where the build prop stands, and where a tutorial points.
    Ref<GameObject> UnlockTM() const { return m_UnlockTM; }
    Ref<GameObject> PointerTM() const { return m_PointerTM; }

    // For the guided first ride: the two looks of the stop (a stop without a closed box keeps its usual look), and
    // figures that stroll there until they jump aboard.
    void SwitchToClosedBoxDisplay() {
        if (m_OptionalZoomedOutDisplay)
            ShowDisplays(true);
    }
    void SwitchToNormalDisplay() { ShowDisplays(false); }
    void SpawnStickmen() { m_Stickmen.Spawn(*this); }
    void TweenStickmenToTargets(const std::vector<Ref<TrainWagon>>& wagons, float duration, float staggerDelay,
                                Action onAllComplete) {
        m_Stickmen.JumpInto(wagons, duration, staggerDelay, std::move(onAllComplete));
    }
    void CleanupStickmen() { m_Stickmen.Clear(); }
    bool HasStickmen() const { return !m_Stickmen.IsEmpty(); }

private:
    void Pickup(double secondsUntilFree);
    void ShowCustomerBlob(bool isHappy) const;
    void ShowRequestImageFor(ServiceType serviceType);
    void HideRequestImage();
    void ShowDisplays(bool isClosedBox);
    Routine PlayUnlockSequence();
    Routine ExecuteAfterTime(double time, Action action);

    Ref<GameObject> m_Display;
    Ref<GameObject> m_OptionalZoomedOutDisplay;
    Ref<GameObject> m_TownDisplayObject;
    Ref<GameObject> m_WaitingCustomers;
    Ref<GameObject> m_CustomerBlobPosition;
    Ref<GameObject> m_UnlockTM;
    Ref<GameObject> m_PointerTM;
    IBAvailabilityState m_DefaultState = IBAvailabilityState::HIDDEN;
    StickmanCrowd m_Stickmen;

    std::string m_UniqueId;
    Tovak::Occupancy m_Occupancy = Tovak::Occupancy::Empty;
    IBAvailabilityState m_CurrentAvailabilityState = IBAvailabilityState::NONE;
    Ref<CustomerRequestUI> m_LastCustomerRequestUI; // only while it shows
    Ref<Sprite> m_CustomerRequestSprite;
    RoutineHandle m_ShowRequestAgain;
};

} // namespace Tovak
