#pragma once

#include "engine/data/OrderedSet.h"
#include "game/town/ServiceType.h"
#include "game/town/upgrades/IBUpgrade.h"

#include <deque>
#include <functional>
#include <memory>

namespace Tovak {
class CurrencyManager;
class IBUpgradeManager;
class ZoneUpgradeHandler;
struct ZoneUpgradeInfo;
} // namespace Tovak

namespace Tovak::Simulation {

class BrainV2;
class IGenerator;
class Secondary;

// When a customer reaches a generator, in ticks of one simulated second.
struct ServiceInfo {
    Tovak::ServiceType ServiceType = Tovak::ServiceType::NONE;
    double TickWhenAvailable = 0;
};

// A customer on its way. A companion made by a self-serve generator has every field empty.
struct Customer {
    Simulation::ServiceInfo ServiceInfo;
    OrderedSet<Tovak::ServiceType> CompletedServices;
    double SpawnTick = 0;
};

// One service asked of a generator. Stations and employees are numbers that stand for themselves.
struct Request {
    std::optional<int> Station;
    std::shared_ptr<Simulation::Customer> Customer;
    std::optional<int> Employee;
    std::function<void()> OnDone;
    double RequestCompleteTick = 0;
    int ResourceIndex = 0;
};

// Another generator that must reach a level first.
struct GeneratorDependency {
    Ref<IGenerator> Generator;
    int MinLevel = 0;

    void Describe(Fields& fields);
};

// A secondary purchase count that must be reached first.
struct SecondaryUpgradeDependency {
    Ref<Simulation::Secondary> Secondary;
    int MinIndex = 0;

    void Describe(Fields& fields);
};

// One station zone of the economy simulator: it levels a real zone upgrade handler with its zone asset, serves the
// customers that the driver sends, and pays the zone's income into the wallet's SimulationCoin for every completed
// request. It acts only when the driver ticks it. The kinds differ in how a request starts and how long it takes.
class IGenerator : public Component {
public:
    void Describe(Fields& fields) override;

    virtual void Initialise(Ref<BrainV2> brain);
    bool Unlock(double tick);
    virtual void TickUpdate(double tick) { m_Tick = tick; }
    // `onDone` runs when the customer's service completes.
    virtual void Service(std::shared_ptr<Customer> customer, std::function<void()> onDone) = 0;

    double Cost() const;
    double Income() const;
    bool Upgrade();
    int CurrentLevel() const;
    int MilestonesAchieved() const;
    bool CanUpgrade() const;
    double TotalIncomeGenerated() const { return m_TotalIncomeGenerated; }
    std::string Name() const { return Object().Name(); }

    Tovak::ServiceType GetServiceType() const { return ServiceType; }
    bool WasLastUpgradeMilestone() const { return m_WasLastUpgradeMilestone; }
    int TotalCustomerServed() const { return m_TotalCustomerServed; }
    Ref<BrainV2> Brain() const { return m_Brain; }
    Ref<Tovak::ZoneUpgradeHandler> Handler() const { return ZoneUpgradeHandler; }

    // What a tick left behind, for the inspector and for tests.
    int StationCount() const { return Stations.Count(); }
    int EmployeeCount() const { return Employees.Count(); }
    std::size_t QueuedCount() const { return RequestQueue.size(); }
    std::size_t InProgressCount() const { return InProgressRequestQueue.size(); }
    const std::string& DebugText() const { return m_DebugText; }

protected:
    void Awake() override;
    void OnDestroy() override;

    virtual void OnUnlocked() {}
    virtual void OnMilestoneAchieved() {}

    void OnUpgradeDone(IBUpgrade upgrade, float value, double cost);
    void OnZoneUpgrade(const ZoneUpgradeInfo& info);

    float SecondaryValue(UpgradeCategegory category) const;
    float Speed() const { return SecondaryValue(UpgradeCategegory::SERVICE_SPEED); }
    void AddEmployee();
    void AddStationsFor(int milestones);
    // Draws a member of the available set and takes it out.
    static int Pick(OrderedSet<int>& available);

    // Moves one queued request to a free station and hands it back; null when either is missing.
    std::shared_ptr<Request> TakeQueuedWithStation();
    void StartNow(const std::shared_ptr<Request>& request, float duration);
    // Completes the requests whose time has come. Only some kinds run a missing hook's rule.
    void CompleteRequests(bool countsOnlyWithHook, bool returnsEmployee);
    void RebuildDebugText();

    std::optional<GeneratorDependency> m_GeneratorDependency;
    std::optional<SecondaryUpgradeDependency> m_SecondaryUpgradeDependency;
    Ref<Tovak::ZoneUpgradeHandler> ZoneUpgradeHandler;
    Tovak::ServiceType ServiceType = Tovak::ServiceType::NONE;
    float ServiceTimeMultiplier = 1;
    int AddEmployeeAtUnlock = 0;

    Ref<CurrencyManager> m_CurrencyManager;
    Ref<IBUpgradeManager> m_IBUpgradeManager;
    double m_Tick = 0;
    double m_TotalIncomeGenerated = 0;
    double LastResourceAvailableTick = 0;
    int m_TotalCustomerServed = 0;
    std::deque<std::shared_ptr<Request>> RequestQueue;
    std::vector<std::shared_ptr<Request>> InProgressRequestQueue;
    std::deque<std::shared_ptr<Request>> WaitingForResourcesRequestQueue;
    std::vector<std::shared_ptr<Request>> WaitingForEmployeeRequestQueue;
    OrderedSet<int> Employees;
    OrderedSet<int> AvailableEmployees;
    OrderedSet<int> Stations;
    OrderedSet<int> AvailableStations;
    bool m_WasLastUpgradeMilestone = false;
    Ref<BrainV2> m_Brain;
    std::string m_DebugText;
};

} // namespace Tovak::Simulation
