#pragma once

#include "game/sdk/events/TovakEvent.h"
#include "game/town/Occupancy.h"
#include "game/town/ServiceType.h"
#include "game/town/stations/IAvailabilityComponent.h"
#include "game/town/stations/IServiceDocument.h"

namespace Tovak {

class IStationZone;
class Unlocker;

// Carried by IStationZone.StationAddedToZone.
struct StationAddedToZoneEventData : IEventData {
    Tovak::ServiceType ServiceType = Tovak::ServiceType::NONE;
    int TotalActiveStations = 0;
};

// Marks a station that customers only pass on their way in. A zone's milestones count from the station after it.
class IReception {
public:
    virtual ~IReception() = default;
};

// One service point of a zone, such as a platform or a railway line. It is hidden, offered with a build prop for the
// player to tap, or open; and it is free or serves one request.
class IStation : public Component, public IAvailabilityComponent {
public:
    // The ids of the line and the platform that a town begins with.
    static constexpr std::string_view k_FirstLineId = "RS_1";
    static constexpr std::string_view k_FirstPlatformId = "TS_1_1";

    Signal<Ref<IStation>, Tovak::Occupancy> OnOccupancyChange;

    // Where the build prop stands, what shows while the station is open, and what shows until then.
    Ref<GameObject> UnlockCenterTM;
    Ref<GameObject> DisplayObject;
    Ref<GameObject> HiddenStateObject;

    Ref<IStationZone> AssociatedZone;

    void Describe(Fields& fields) override;

    // The zone calls the first before the saved states are restored, and the second after.
    virtual void Build(Ref<IStationZone> stationZone) { AssociatedZone = stationZone; }
    virtual void Initialize(Ref<IStationZone> /*stationZone*/) {}

    // Unique over the whole town.
    std::string UniqueId() const override { return m_UniqueId; }
    void SetUniqueId(std::string uniqueId) { m_UniqueId = std::move(uniqueId); }
    Tovak::ServiceType ServiceType() const;

    IBAvailabilityState DefaulAvailabilitytState() const override { return m_DefaultAvailabilityState; }
    IBAvailabilityState CurrentAvailabilityState() const override { return m_CurrentState; }
    void SetAvailabilityState(IBAvailabilityState state) override;

    // The change in play: a new state is announced, and so saved, and then shown.
    void ChangeAvailabilityState(IBAvailabilityState state);

    // Strikes the build prop as a tap on it does. Nothing happens unless the station is offered.
    void StartBuilding();

    // Setting announces the value, also when it is the same.
    Tovak::Occupancy Occupancy() const { return m_Occupancy; }
    void SetOccupancy(Tovak::Occupancy occupancy);

    // The three stages of serving a request. Each calls back when it is over.
    virtual void AssignService(std::shared_ptr<IServiceDocument> serviceDocument, Action onReady) = 0;
    virtual void BeginService(std::shared_ptr<IServiceDocument> serviceDocument, Action onCompleted) = 0;
    virtual void EndService(std::shared_ptr<IServiceDocument> serviceDocument, Action onCompleted) = 0;

protected:
    // Switches the displays and puts up the build prop.
    virtual void HandleStateChanged(IBAvailabilityState newState);

private:
    void ShowOpen(bool isOpen);
    void PutUpBuildProp();
    void TakeDownBuildProp();
    void OnBuilt();

    std::string m_UniqueId;
    IBAvailabilityState m_DefaultAvailabilityState = IBAvailabilityState::HIDDEN;

    IBAvailabilityState m_CurrentState = IBAvailabilityState::NONE;
    Tovak::Occupancy m_Occupancy = Tovak::Occupancy::Free;
    Ref<Unlocker> m_BuildProp;
};

} // namespace Tovak
