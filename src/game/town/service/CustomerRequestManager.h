#pragma once

#include "engine/data/OrderedMap.h"
#include "game/town/TrainDocument.h"

namespace Tovak {

class IBUpgradeManager;
class StationManager;
class TownTrainSystem;
class TownTrainSystemExecutor;

// Makes the town's requests, at most one a second, while fewer are open than the customers upgrade allows. A request is
// open until its train is back, whether or not the income has been collected.
class CustomerRequestManager : public Component {
public:
    void Describe(Fields& fields) override;

    // The first tick comes a second later.
    void Initialize();

    // One tick. Services are drawn by their number of stations, and hold as many requests as they have stations. The
    // first passenger service gets what the draw leaves, and may hold two more.
    void CheckAndCreateCustomers();

    // A request opens, whatever the limits, and one closes. A service that runs no trains gets none.
    void AddCustomer(ServiceType serviceType);
    void ReturnService(ServiceType serviceType);

    int GetTotalCustomersSpawnedCount() const;
    int OpenRequestsOf(ServiceType serviceType) const { return m_ServiceToCurrentCustomerCountDict.GetOr(serviceType); }

    // As on StationManager. The last two both count the stations that are open and free.
    int GetTotalNonHiddenStationsOfType(ServiceType serviceType) const;
    int GetFreeStationsCount(ServiceType serviceType) const;
    int GetAvailableStationsCountForService(ServiceType serviceType) const { return GetFreeStationsCount(serviceType); }

    // A read-out for developers.
    std::string DebugLog() const;

private:
    int MaxNumberOfCustomers() const;
    std::optional<ServiceType> DrawService() const;
    static std::shared_ptr<TrainDocument> NewGoodsDocument(ServiceType serviceType);

    Ref<TownTrainSystem> m_TownTrainSystem;
    Ref<IBUpgradeManager> m_IBUpgradeManager;
    Ref<StationManager> m_StationManager;
    Ref<TownTrainSystemExecutor> m_Executor;

    // For developers: every request is of this one service.
    bool m_SpawnSpecificService = false;
    ServiceType m_SpecificService = ServiceType::NONE;

    OrderedMap<ServiceType, int> m_ServiceToCurrentCustomerCountDict;
};

} // namespace Tovak
