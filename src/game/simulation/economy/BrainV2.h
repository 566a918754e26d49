#pragma once

#include "engine/data/OrderedMap.h"
#include "game/simulation/economy/Cron.h"
#include "game/simulation/economy/IGenerator.h"
#include "game/simulation/economy/Producer.h"

namespace Tovak::Simulation {

// Plays the economy simulation in a scene of its own, as a greedy player: it starts with a few SimulationCoin, opens
// generators as soon as they can be paid, buys the secondary upgrades in list order, sends customers, always upgrades
// the generator with the best income to cost, and draws all of it into ten line charts. Every frame runs a fixed
// number of ticks of one simulated second until the time window or the tick budget is used up; the budget is looked
// at only between frames. Nothing is saved: the scene keeps the save and the preferences in a throw-away store.
class BrainV2 : public Component {
public:
    static constexpr double TICK_CUSTOMER_MOVE_TIME = 6;

    void Describe(Fields& fields) override;

    // Called by a stock generator when it hands a resource over.
    void ResourceConsumed(Resource resource, double lastConsumptionTick);

    Ref<IGenerator> GetGeneratorForService(ServiceType serviceType) const;
    int GetCurrentCustomerCountForService(ServiceType serviceType) const;
    bool CanAddCustomer(ServiceType serviceType, const IGenerator& generator) const;

    // The economy's table as text: a header line only, since no rows are kept. SaveToFile writes it to "export.csv"
    // in the data folder and throws when it cannot.
    std::string ToCSV() const { return m_StringBuilder; }
    void SaveToFile() const;

    // Fills the generator list from the components below this object, in tree order.
    void Cache();

    double Tick() const { return m_Tick; }
    bool IsOver() const;
    int TotalCustomersAdded() const { return m_TotalCustomersAdded; }
    const std::string& Stats() const { return m_Stats; }
    const std::string& DebugText() const { return m_DebugText; }
    const std::vector<Ref<IGenerator>>& Generators() const { return m_Generators; }

protected:
    void Start() override;
    void Update() override;

private:
    void Simulate();
    void AddCustomers();
    void AddCustomer(ServiceType serviceType);
    void UpgradeBestGenerator();
    bool IsInWindow(double minute) const { return minute >= m_XMinMax.x && minute <= m_XMinMax.y; }
    void AddPoint(const Ref<LineChart>& chart, const std::string& series, double value);
    void PlotTick();
    void PlotAction();
    void PlotMilestones(const IGenerator& generator);
    void PlotSecondary();
    void RebuildStats();
    void RebuildDebugText();
    std::vector<Ref<LineChart>> AllCharts() const;

    double m_StartSimulationWithCurrency = 5;
    Ref<RectTransform> m_ContentRectTM;
    Ref<LineChart> m_IncomeChart;
    Ref<LineChart> m_GeneratorCountChart;
    Ref<LineChart> m_GeneratorCostChart;
    Ref<LineChart> m_GeneratorCostDeltaChart;
    Ref<LineChart> m_SecondaryUpgradeChart;
    Ref<LineChart> m_TimeUntilNextActionChart;
    Ref<LineChart> m_GenMilestones;
    Ref<LineChart> m_ProducerChart;
    Ref<LineChart> m_ResourceConsumptionChart;
    Ref<LineChart> m_UnfoldingChart;
    std::vector<Ref<IGenerator>> m_Generators;
    Ref<Simulation::Secondary> m_Secondary;
    Ref<Simulation::Producer> m_Producer;
    int TotalTicks = 1000;
    int SimulationSteps = 500;
    Vec2 m_XMinMax{0, 30};
    int MAX_CUSTOMER = 1;

    double m_Tick = 0;
    double m_LastActionTick = 0;
    int m_TotalCustomersAdded = 0;
    std::vector<std::shared_ptr<Cron>> m_ActiveCrons;
    std::vector<std::shared_ptr<Customer>> m_ActiveCustomers;
    std::vector<Ref<IGenerator>> m_UnlockedGenerators;
    OrderedMap<ServiceType, Ref<IGenerator>> m_ServiceToGeneratorDict;
    OrderedMap<ServiceType, std::vector<std::shared_ptr<Customer>>> m_ServiceToCustomerDict;
    std::string m_StringBuilder;
    int index = 0;
    std::string m_DebugText;
    std::string m_MostDominantGeneratorText;
    std::string m_Stats;
};

} // namespace Tovak::Simulation
