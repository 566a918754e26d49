/*
 * Files the town's stations by service into sets of open, free and offered ones, so that a request
 * is answered without a walk over the zones. InitializeStationZones fills the sets from the
 * restored states, and from then on the stations' own signals keep them up to date. The finders
 * read these sets. A lookup for a service without stations adds an empty set to the map, which is
 * why the finders are not const.
 */
#include "game/town/stations/StationManager.h"

#include "engine/content/Fields.h"
#include "engine/data/Random.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/progress/GameData.h"
#include "game/town/railway/RailwayLineStation.h"
#include "game/town/stations/AvailabilityHandler.h"
#include "game/town/zones/IStationZone.h"

namespace Tovak {

REGISTER_CLASS(StationManager);

void StationManager::Describe(Fields& fields) {
    fields.Required("m_AvailabilityHandler", m_AvailabilityHandler);
}

void StationManager::InitializeStationZones(const std::vector<Ref<IStationZone>>& zones) {
    // AvailabilityComponents hands out this list, so it has to be complete before the handler is
    // started.
    m_Stations.clear();
    for (const Ref<IStationZone>& zone : zones)
        std::ranges::copy(zone->Stations(), std::back_inserter(m_Stations));
    m_AvailabilityHandler->ManageAvailability();
    // Register reads each station's state once. Before the restore it would file stations by a
    // state that they are about to lose.
    for (const Ref<IStation>& station : m_Stations)
        Register(station);
}

std::vector<Ref<IAvailabilityComponent>> StationManager::AvailabilityComponents() const {
    return {m_Stations.begin(), m_Stations.end()};
}

void StationManager::Register(Ref<IStation> station) {
    m_StationDict.Add(station->UniqueId(), station);
    station->OnAvailabilityStateChange.Connect(this, &StationManager::OnStationStateChange);
    station->OnOccupancyChange.Connect(this, &StationManager::OnOccupancyChange);
    if (station->CurrentAvailabilityState() == IBAvailabilityState::AVAILABLE)
        for (StationsByService* sets : {&m_AvailableFreeStationsDict, &m_AvailableStationsDict, &m_AllStationsDict})
            (*sets)[station->ServiceType()].Add(station);
}

// A station that is built leaves the offered set as it enters the open one, so the total of the
// two holds steady: 2 open and 1 offered become 3 open and none offered.
void StationManager::OnStationStateChange(Ref<IAvailabilityComponent> component, IBAvailabilityState,
                                          IBAvailabilityState newState) {
    const Ref<IStation> station = component.As<IStation>();
    const ServiceType service = station->ServiceType();
    if (newState == IBAvailabilityState::AVAILABLE_FOR_UNLOCK) {
        m_AvailableForUnlockStationsDict[service].Add(station);
    } else if (newState == IBAvailabilityState::AVAILABLE) {
        m_AvailableFreeStationsDict[service].Add(station);
        m_AvailableForUnlockStationsDict[service].Remove(station);
        m_AvailableStationsDict[service].Add(station);
        // This reads the open set, so the station must already be in it.
        NoteFirstStations();
    }
}

// Looks at the open sets and not at the station that has just opened, so it runs at each opening,
// whatever the service.
void StationManager::NoteFirstStations() {
    if (!m_AvailableStationsDict[ServiceType::Service_Passenger_1].IsEmpty())
        TovakSDK::GameData->SetGameStateIfNotActive(GameStates::FirstTrainStationBuilt);
    if (!m_AvailableStationsDict[ServiceType::Service_Goods_1].IsEmpty())
        TovakSDK::GameData->SetGameStateIfNotActive(GameStates::FirstGoodsTrainStationBuilt);
}

void StationManager::OnOccupancyChange(Ref<IStation> station, Occupancy occupancy) {
    if (occupancy == Occupancy::Free)
        m_AvailableFreeStationsDict[station->ServiceType()].Add(station);
    else if (occupancy == Occupancy::Occupied)
        m_AvailableFreeStationsDict[station->ServiceType()].Remove(station);
}

Ref<IStation> StationManager::GetRandomAvailableTrainStationForService(ServiceType serviceType) {
    for (const Ref<IStation>& station : m_AvailableFreeStationsDict[serviceType])
        if (station->Occupancy() == Occupancy::Free)
            return station;
    return nullptr;
}

Ref<IStation> StationManager::GetRandomAvailableTrainStationForServiceAndOccupy(ServiceType serviceType) {
    const Ref<IStation> station = GetRandomAvailableTrainStationForService(serviceType);
    // Setting the occupancy is announced, and OnOccupancyChange then takes the station out of the
    // free set, so that the next request gets another one.
    if (station)
        station->SetOccupancy(Occupancy::Occupied);
    return station;
}

Ref<IStation> StationManager::GetRandomStationOfType(ServiceType serviceType) {
    const SlotSet<Ref<IStation>>& stations = m_AllStationsDict[serviceType];
    return stations.IsEmpty() ? nullptr : Random::Pick(stations);
}

int StationManager::GetTotalAvailableStationsOfType(ServiceType serviceType) {
    return m_AvailableFreeStationsDict[serviceType].Count();
}

int StationManager::GetTotalNonHiddenStationsOfType(ServiceType serviceType) {
    return m_AvailableStationsDict[serviceType].Count() + m_AvailableForUnlockStationsDict[serviceType].Count();
}

std::pair<Ref<RailwayLineStation>, Ref<TrainSubStation>>
StationManager::GetAvailableRailwayLineForService(ServiceType serviceType) {
    // The count covers the whole town and not one line, so it is taken once and each line is asked
    // with the same number.
    const int stationCount = GetTotalNonHiddenStationsOfType(serviceType);
    for (const Ref<RailwayLineStation>& line : OpenLines())
        if (const auto [substation] = line->GetNextPossibleSubstationForService(serviceType, stationCount); substation)
            return {line, substation};
    return {};
}

Ref<RailwayLineStation> StationManager::GetRandomAvailableRailwayLine() {
    std::vector<Ref<RailwayLineStation>> lines = OpenLines();
    // The search for the maximum below needs at least one line.
    if (lines.empty())
        return nullptr;
    const auto freeCount = [](const Ref<RailwayLineStation>& line) { return line->GetFreeSubstationCount(); };
    // With free counts of 2, 0 and 2, most is 2, the middle line is dropped and the pick is
    // between the other two. If all lines are full, most is 0, none is dropped and the result is
    // null.
    const int most = freeCount(std::ranges::max(lines, {}, freeCount));
    std::erase_if(lines, [&](const Ref<RailwayLineStation>& line) { return freeCount(line) < most; });
    const Ref<RailwayLineStation> line = Random::Pick(lines);
    return most > 0 ? line : nullptr;
}

std::vector<Ref<RailwayLineStation>> StationManager::OpenLines() {
    std::vector<Ref<RailwayLineStation>> lines;
    // The cast leaves out a station that is filed under this service but is no RailwayLineStation.
    for (const Ref<IStation>& station : m_AvailableStationsDict[ServiceType::GeneralRailwayLine])
        if (const Ref<RailwayLineStation> line = station.As<RailwayLineStation>())
            lines.push_back(line);
    return lines;
}

} // namespace Tovak
