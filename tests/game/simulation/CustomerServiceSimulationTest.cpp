#include "game/simulation/customer-service/CustomerServiceSimulation.h"

#include "engine/ui/LineChart.h"
#include "game/simulation/customer-service/PricingSO.h"
#include "support/TestWorld.h"

namespace Tovak::IdlePlotter {
namespace {

class CustomerServiceSimulationTest : public Testing::TestWorld {
protected:
    // One self-served generator, 1 customer, an AddCustomer upgrade for 10, and `generators` in the list.
    Ref<CustomerServiceSimulation> RunSmall(std::string_view generators, std::string_view upgrades, double minutes) {
        AddFile("test/sim.yaml", R"(
Pricing: {m_FirstLevelIncome: 5, m_StartingIncome: 8, m_IncomeGrowthValue: 2, m_StartingCost: 25}
Stand: {GeneratorType: SelfServiced, IsUnlocked: true, StartingStationCount: 2, MaxLevel: 3, GenerationTime: 10,
        m_PricingSO: test/sim/Pricing}
Barber: {GeneratorType: EmployeeServiced, IsUnlocked: true, StartingStationCount: 1, MaxLevel: 3, GenerationTime: 10,
         m_PricingSO: test/sim/Pricing}
Customers: {ProductPurchaseAmtMinMax: [1, 1]}
)");
        AddFile("test/upgrades.yaml", fmt::format("Upgrades: {{SecondaryUpgrades: [{}]}}", upgrades));
        LoadScene(fmt::format(R"(
objects:
  - name: Simulation
    components:
      CustomerServiceSimulation:
        StartingEmployeeCount: 0
        m_IdleCustomerSettings: test/sim/Customers
        m_Generators: [{}]
        m_SecondaryUpgradeListSO: test/upgrades/Upgrades
        SimulationDurationInMinutes: {}
)",
                              generators, minutes));
        Step();
        return Scenes::Get().FindFirst<CustomerServiceSimulation>();
    }
};

TEST(PricingSO, LevelOneHasItsOwnPriceAndTheCurvesCountStepsFromLevelTwo) {
    PricingSO pricing;
    pricing.m_FirstLevelCost = 7;
    pricing.m_StartingCost = 100;
    pricing.m_CostGrowthValue = 50;
    pricing.m_FirstLevelIncome = 3;
    pricing.m_StartingIncome = 10;
    pricing.m_IncomeGrowthValue = 2;
    pricing.m_IncomeGrowthCurve = PricingSO::GrowthCurve::Exponential;
    EXPECT_EQ(pricing.GetCostForLevel(1), 7);
    EXPECT_EQ(pricing.GetCostForLevel(3), 150);
    EXPECT_EQ(pricing.GetIncomeForLevel(1), 3);
    EXPECT_EQ(pricing.GetIncomeForLevel(3), 40) << "10 x 2^(3 - 2 + 1)";
    pricing.m_SkipOnlyOneLevelForCost = true;
    pricing.m_SkipTwoLevelsForIncome = true;
    EXPECT_EQ(pricing.GetCostForLevel(3), 200);
    EXPECT_EQ(pricing.GetIncomeForLevel(3), 20);
}

// By hand, one generator with two stations of 10 s, income 5 at level 1 and 10 at level 2 (8 + 2 x 1), level 2 and 3
// at 25 each (25 + 0 x n), and an extra customer for 10:
//   pass 1 (t 0 -> 10): the one customer is served: total 5, balance 5
//   pass 2 (t 10 -> 20): served again: total 10, balance 10, which buys the second customer: balance 0
//   pass 3 (t 20 -> 30): both stations pay 5: total 20, balance 10
//   pass 4 (t 30 -> 40): total 30, balance 20
//   pass 5 (t 40 -> 50): total 40, balance 30, level 2 at minute 50/60 for 25: balance 5
//   pass 6 (t 50 -> 60): both pay 10: total 60, balance 25, level 3 at minute 1 for 25: balance 0; the minute is up.
TEST_F(CustomerServiceSimulationTest, ASmallRunMatchesTheFiguresWorkedOutByHand) {
    const Ref<CustomerServiceSimulation> run = RunSmall("test/sim/Stand", "{UpgradeType: AddCustomer, Cost: 10}", 1);
    EXPECT_EQ(run->Passes(), 6);
    EXPECT_DOUBLE_EQ(run->TotalTime(), 60);
    EXPECT_DOUBLE_EQ(run->TotalIncomeGenerated(), 60);
    EXPECT_DOUBLE_EQ(run->CurrentIncome(), 0);
    EXPECT_EQ(run->GeneratorLevels(), std::vector<int>{3});
    ASSERT_EQ(run->TimeDeltas().size(), 2u);
    EXPECT_EQ(run->TimeDeltas()[0], 0) << "the first purchase";
    EXPECT_NEAR(run->TimeDeltas()[1], 1.0 / 6, 1e-6);
}

TEST_F(CustomerServiceSimulationTest, ZeroMinutesRunNothingAndAStuckRunEndsWithAnError) {
    const Ref<CustomerServiceSimulation> idle = RunSmall("test/sim/Stand", "", 0);
    EXPECT_EQ(idle->Passes(), 0);
    EXPECT_EQ(idle->TotalIncomeGenerated(), 0);

    // Without employees the barber's customer waits, no timer runs, and nothing could ever happen.
    const Testing::ExpectedError stuck("Infinite loop detected");
    const Ref<CustomerServiceSimulation> waiting = RunSmall("test/sim/Barber", "", 1);
    EXPECT_EQ(waiting->Passes(), 0);
    EXPECT_EQ(waiting->TotalTime(), 0);
}

TEST_F(CustomerServiceSimulationTest, TheDeveloperSceneRunsToItsEndAndChartsEveryGenerator) {
    Scenes::Get().LoadNow("dev/customer-service");
    Step();
    const Ref<CustomerServiceSimulation> run = Scenes::Get().FindFirst<CustomerServiceSimulation>();
    EXPECT_GE(run->TotalTime(), 30 * 60);
    EXPECT_GT(run->TotalIncomeGenerated(), 1000);
    for (const int level : run->GeneratorLevels())
        EXPECT_GE(level, 1) << "every generator opens within the half hour";

    const ChartData& chart = Scenes::Get().FindFirst<LineChart>()->Data();
    ASSERT_EQ(chart.Series().size(), 4u);
    EXPECT_EQ(chart.Series()[3].Name, "Generator 4 Total Income");
    EXPECT_EQ(chart.Y.Title, "Total Income Per Generator (Log Scale)");
    EXPECT_EQ(chart.X.Max, 30);
    EXPECT_NEAR(chart.Series()[0].Points.back().Y, std::round(run->GeneratorTotalIncomes()[0] * 100) / 100, 0.01);
}

} // namespace
} // namespace Tovak::IdlePlotter
