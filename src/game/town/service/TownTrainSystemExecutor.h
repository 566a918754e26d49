#pragma once

#include "game/town/TrainDocument.h"

namespace Tovak {

class CustomerRequestManager;
class IBCustomerManager;
class IBUpgradeManager;
class StationManager;
class TownManager;
class TownTrainSystem;
class ZoneIncomeManager;

struct TrainSystemExecutorConfig {
    Ref<Tovak::TownManager> TownManager;
    Ref<Tovak::TownTrainSystem> TownTrainSystem;
    Ref<Tovak::StationManager> StationManager;
    Ref<Tovak::IBUpgradeManager> IBUpgradeManager;
    Ref<Tovak::IBCustomerManager> IBCustomerManager;
    Ref<Tovak::ZoneIncomeManager> ZoneIncomeManager;
};

// Takes each request through the railway, as a job of its own: it books a substation, occupies a station, lets that
// station's train run, and waits until the income has been taken. A job has no time-out, and ends with the scene.
class TownTrainSystemExecutor : public Component {
public:
    struct Config {
        Ref<Tovak::TownManager> TownManager;
        Ref<TownTrainSystem> TownRailSystem;
        Ref<Tovak::StationManager> StationManager;
    };

    void Describe(Fields& fields) override;
    void Initialize(const Config& config) { m_Config = config; }

    // Starts the requests, and announces OnGameStart.
    void RunBusiness(const TrainSystemExecutorConfig& config);

    void ExecuteBusinessServiceDocument(std::shared_ptr<TrainDocument> serviceDocument);

private:
    Routine Job_HandleCustomer(std::shared_ptr<TrainDocument> request);
    Routine BookSubstation(std::shared_ptr<TrainDocument> request);
    void Log(const TrainDocument& request, std::string_view message) const;

    Ref<CustomerRequestManager> m_CustomerRequestManager;
    bool m_LogExecution = false;

    Config m_Config;
    TrainSystemExecutorConfig m_ActiveConfig;
};

} // namespace Tovak
