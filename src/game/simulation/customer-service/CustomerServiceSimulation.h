#pragma once

#include "engine/data/OrderedMap.h"
#include "game/simulation/customer-service/CustomerServiceGenerators.h"
#include "game/simulation/customer-service/IdleCustomer.h"
#include "game/simulation/customer-service/SecondaryUpgradeListSO.h"

#include <deque>

namespace Tovak::IdlePlotter {

class ChartPlotter;

NAMED_ENUM(CustomerType, ProductCustomer, ServiceCustomer);

// One customer of the simulation. Its identity number keys what it has paid.
struct Customer {
    int Identity = 0;
    int CustomerId = 0;
    Tovak::IdlePlotter::CustomerType CustomerType = CustomerType::ServiceCustomer;
    int ProductRequestAmt = 0;
    int ProductGeneratorIndex = -1;
};

// A balancing tool for an idle business in which customers come to generators: stations that serve alone or with an
// employee, and shelves that are refilled on a timer and paid for at a reception. Money buys generator unlocks and
// levels and secondary upgrades. The whole run happens at once, as a loop of events, when the component starts; one
// pass of the loop is one plotted moment. Times are seconds.
class CustomerServiceSimulation : public Component {
public:
    void Describe(Fields& fields) override;

    // The state after the run, for the chart's neighbours and for tests.
    double TotalTime() const { return totalTime; }
    double TotalIncomeGenerated() const { return totalIncomeGenerated; }
    double CurrentIncome() const { return currentIncome; }
    const std::vector<int>& GeneratorLevels() const { return generatorLevels; }
    const std::vector<double>& GeneratorTotalIncomes() const { return generatorTotalIncomes; }
    const std::vector<double>& TimeDeltas() const { return timeDeltas; }
    int Passes() const { return m_Passes; }

    // Runs the simulation from the start. The component does it once when it starts.
    void Run();

protected:
    void Start() override { Run(); }

private:
    struct Generator {
        int Level = 0;
        bool IsUnlocked = false;
        int FreeStations = 0;
        int TotalStations = 0;
        std::vector<double> Timers;
        int OnShelf = 0;
        int AwaitingPlacement = 0;
        double Multiplier = 1;
        double ServiceTime = 0;
        int MilestonesHit = 0;
        double TotalIncome = 0;
        int Weight = 0;
    };

    void SetUp();
    Customer& NewCustomer();
    void AddCustomer();
    void Route(Customer& customer);
    double GetMinimumTime() const;
    void AdvanceTimers();
    void ServeProductQueue(std::size_t generator);
    void Reception();
    void BuyGenerators(float minute);
    void RecordPurchase(float minute);
    void BuySecondaries();
    void Plot();
    bool IsProduct(std::size_t generator) const;
    const CustomerServiceGenerators& Config(std::size_t generator) const;

    int StartingEmployeeCount = 1;
    int StartingCustomerCount = 1;
    double m_ReceptionWaitTime = 5;
    Ref<IdleCustomer> m_IdleCustomerSettings;
    std::vector<Ref<CustomerServiceGenerators>> m_Generators;
    Ref<SecondaryUpgradeListSO> m_SecondaryUpgradeListSO;
    Ref<ChartPlotter> m_ChartPlotter;
    double SimulationDurationInMinutes = 1;

    double totalTime = 0;
    double totalIncomeGenerated = 0;
    double currentIncome = 0;
    std::deque<Customer> m_Customers; // every customer ever made; the queues point into it
    std::deque<Customer*> customerQueue;
    std::deque<Customer*> receptionQueue;
    std::deque<Customer*> productQueue;
    int currentEmployeeCount = 0;
    bool hasReceptionist = false;
    std::vector<Generator> m_State;
    std::vector<int> generatorLevels;
    std::vector<double> generatorTotalIncomes;
    float totalStationWeightSum = 0;
    std::vector<float> upgradeTimes;
    std::vector<double> timeDeltas;
    OrderedMap<int, double> customerIncomes;
    std::vector<SecondaryUpgradeList> runtimeSecondaryUpgradeListSO;
    int m_Passes = 0;
};

} // namespace Tovak::IdlePlotter
