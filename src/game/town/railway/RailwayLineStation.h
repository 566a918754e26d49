#pragma once

#include "engine/data/OrderedSet.h"
#include "game/sdk/support/SerializedDictionary.h"
#include "game/town/stations/IStation.h"
#include "game/trains/core/ISplineStation.h"

namespace Tovak {

class AvailabilityHandler;
class TrainSubStation;

class IRailwayLineStation {
public:
    virtual ~IRailwayLineStation() = default;

    virtual int CurrentCapacity() const = 0;
};

// The services that a substation refuses.
struct ServiceList {
    std::vector<ServiceType> SubStations;

    void Describe(Fields& fields);
};

using SubstationIndexToServiceTypeExcludeDict = SerializedDictionary<int, ServiceList>;

// A railway line, which the trains of all services share. It has the track and, in driving order, the substations along
// it; it chooses one for each request, and has their states saved.
class RailwayLineStation : public IStation,
                           public ISplineStation,
                           public IAvailabilityManager,
                           public IRailwayLineStation {
public:
    static constexpr std::string_view DB_KEY = "RailwaylineStation_DB_Key";

    struct SubstationQueryInfo {
        Ref<TrainSubStation> Substation;
    };

    void Describe(Fields& fields) override;

    // Names the substations after the line, "RS_1_0" and so on, and restores them.
    void Initialize(Ref<IStationZone> stationZone) override;

    // The first open and free substation that takes the service. With n trains it lies at most n - 1 places before the
    // service's farthest booking, since a train stops at the first that waits for it. There may be none.
    SubstationQueryInfo GetNextPossibleSubstationForService(Tovak::ServiceType serviceType,
                                                            int totalTrainsAvailable) const;

    // The document's substation is booked from the first to the last. Only the first calls back, at once.
    void AssignService(std::shared_ptr<IServiceDocument> serviceDocument, Action onReady) override;
    void BeginService(std::shared_ptr<IServiceDocument> serviceDocument, Action onCompleted) override;
    void EndService(std::shared_ptr<IServiceDocument> serviceDocument, Action onCompleted) override;

    // Open the line, whose track grows with the camera following, and a hidden substation. A bad index throws.
    void UnlockRailwayLine(float duration);
    void UnlockSubstation(int index);

    // Opens and saves the line and those substations as if they had always been there.
    void OpenAtOnce(const std::vector<int>& substationIndexes);

    // For developers. The first opens only the line; the second stops at a substation that is not hidden.
    void UnlockWithSubstations(std::vector<int> unlockedSubstations);
    void ChangeSubstationAvailability(const std::vector<int>& unlockedIDs, IBAvailabilityState stateToStartWith);

    // Those that are open and free: their number, and one by chance or none.
    int GetFreeSubstationCount() const { return static_cast<int>(FreeSubstations().size()); }
    Ref<TrainSubStation> GetFreeAvailableSubstation() const;
    const std::vector<Ref<TrainSubStation>>& GetSubStations() const { return m_SubStations; }

    Ref<Spline> GetSpline() const override { return m_Spline; }
    double StationPoint() const override { return 0; }
    int CurrentCapacity() const override { return 0; }

    std::string DBKey() const { return std::string(DB_KEY) + UniqueId(); }
    std::string ComponentAvailabilityDBKey() const override { return DBKey(); }
    std::vector<Ref<IAvailabilityComponent>> AvailabilityComponents() const override;

private:
    void ChooseSubstationSet();
    TrainSubStation& SubstationAt(int index) const;
    std::vector<Ref<TrainSubStation>> FreeSubstations() const;
    void OnSubstationAvailabilityStateChange(Ref<IAvailabilityComponent> component, IBAvailabilityState oldState,
                                             IBAvailabilityState newState);
    void OpenWithWholeTrack();
    Routine AnimateSplineBuild(float duration);

    SubstationIndexToServiceTypeExcludeDict m_SubstationIndexToServiceTypeExcludeDict;
    std::vector<Ref<TrainSubStation>> m_SubStations;          // without either list, all that are below the line
    std::vector<Ref<TrainSubStation>> m_SubStationsTreatment; // in their place under the active-onboarding experiment
    Ref<Spline> m_Spline;
    Ref<AvailabilityHandler> m_AvailabilityHandler;

    Ref<SplineMesh> m_Track;
    double m_OriginalClipFrom = 0;
    double m_OriginalClipTo = 1;
    std::vector<int> m_UnlockedSubStations;
    OrderedMap<Tovak::ServiceType, OrderedSet<Ref<TrainSubStation>>> m_ServiceTypeToSubstationDict;
};

} // namespace Tovak
