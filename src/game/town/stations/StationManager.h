#pragma once

#include "engine/data/OrderedMap.h"
#include "engine/data/SlotSet.h"
#include "game/sdk/core/IManager.h"
#include "game/town/stations/IStation.h"

#include <map>

namespace Tovak {

class AvailabilityHandler;
class RailwayLineStation;
class TrainSubStation;

// Knows every station of the town, has their states saved, and finds the line and the platform for a request.
class StationManager : public Component, public IManager, public IAvailabilityManager {
public:
    void Describe(Fields& fields) override;
    void OnAwake() override {}

    // Restores and registers the stations of zones that have been built. Throws for an id that comes twice.
    void InitializeStationZones(const std::vector<Ref<IStationZone>>& zones);

    // Throws for an unknown id.
    Ref<IStation> GetStationFromID(std::string_view stationUniqueID) const { return m_StationDict.At(stationUniqueID); }

    // The first open line that offers a substation to the service, with that substation; or two empty handles.
    std::pair<Ref<RailwayLineStation>, Ref<TrainSubStation>> GetAvailableRailwayLineForService(ServiceType serviceType);

    // The first open station that is free, or none. The choice goes by slot order, not by chance.
    Ref<IStation> GetRandomAvailableTrainStationForService(ServiceType serviceType);
    Ref<IStation> GetRandomAvailableTrainStationForServiceAndOccupy(ServiceType serviceType);

    // One of the open lines with the most free substations, and one of the stations that were open at the start.
    Ref<RailwayLineStation> GetRandomAvailableRailwayLine();
    Ref<IStation> GetRandomStationOfType(ServiceType serviceType);

    // Those that are open and free; and those that are open, or have been offered since the start.
    int GetTotalAvailableStationsOfType(ServiceType serviceType);
    int GetTotalNonHiddenStationsOfType(ServiceType serviceType);

    std::string ComponentAvailabilityDBKey() const override { return "StationManager_Component_Availability_Key"; }
    std::vector<Ref<IAvailabilityComponent>> AvailabilityComponents() const override;

private:
    using StationsByService = std::map<ServiceType, SlotSet<Ref<IStation>>>;

    void Register(Ref<IStation> station);
    void OnStationStateChange(Ref<IAvailabilityComponent> component, IBAvailabilityState oldState,
                              IBAvailabilityState newState);
    void OnOccupancyChange(Ref<IStation> station, Occupancy occupancy);
    void NoteFirstStations();
    std::vector<Ref<RailwayLineStation>> OpenLines();

    Ref<AvailabilityHandler> m_AvailabilityHandler;

    std::vector<Ref<IStation>> m_Stations;
    OrderedMap<std::string, Ref<IStation>> m_StationDict;
    StationsByService m_AllStationsDict;
    StationsByService m_AvailableStationsDict;
    StationsByService m_AvailableFreeStationsDict;
    StationsByService m_AvailableForUnlockStationsDict;
};

} // namespace Tovak
