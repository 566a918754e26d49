#include "engine/ui/LineChart.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "game/simulation/economy/BrainV2.h"
#include "platform/Host.h"
#include "support/TestWorld.h"

#include <fstream>
#include <sstream>

namespace Tovak::Simulation {
namespace {

namespace fs = std::filesystem;

std::map<std::string, std::string> FilesIn(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            files[entry.path().lexically_relative(folder).string()] = text.str();
        }
    return files;
}

class EconomySimulatorTest : public Testing::TestWorld {
protected:
    Ref<BrainV2> RunToTheEnd() {
        const Ref<BrainV2> brain = Scenes::Get().FindFirst<BrainV2>();
        EXPECT_TRUE(RunUntil([&] { return brain->IsOver(); }, 10));
        Step();
        return brain;
    }

    static const ChartSeries& SeriesOf(std::string_view chart, std::string_view series) {
        const Ref<GameObject> holder = Scenes::Get().Find(chart);
        const ChartSeries* found = holder->GetComponent<LineChart>()->Data().FindSeries(series);
        if (!found)
            throw std::logic_error("no series " + std::string(series));
        return *found;
    }
};

TEST_F(EconomySimulatorTest, TheDeveloperSceneRunsToItsEndAndLeavesThePlayersFilesAlone) {
    std::ofstream(DataFolder.Path() / "preferences.json") << R"({"MusicVolume": 0.5})";
    std::ofstream(DataFolder.Path() / "gameData.es3") << R"({"ZoneUpgradeHandler_P1": {"UpgradeDataDict": {}}})";
    const std::map<std::string, std::string> before = FilesIn(DataFolder.Path());

    Scenes::Get().LoadNow("dev/economy");
    const Ref<BrainV2> brain = RunToTheEnd();
    EXPECT_EQ(brain->Tick(), 60 * 60 + 1) << "the window of an hour ends the run";
    EXPECT_GT(brain->Generators().at(0)->CurrentLevel(), 10);
    EXPECT_GE(brain->Generators().at(1)->CurrentLevel(), 1) << "the second zone opens within the hour";
    EXPECT_GT(brain->TotalCustomersAdded(), 100);
    EXPECT_THAT(brain->Stats(), testing::StartsWith("TOTAL INCOME GENERATED\nP1 : "));
    EXPECT_THAT(Scenes::Get().FindFirst<LineChart>()->Data().Comment(), testing::StartsWith("P1 : "));
    EXPECT_FALSE(SeriesOf("/Screen/Charts/List/Viewport/Content/ProducerChart", "G1").Points.empty());
    EXPECT_FALSE(SeriesOf("/Screen/Charts/List/Viewport/Content/ConsumptionChart", "G1").Points.empty())
        << "the stock generator's trucks delivered";

    brain->SaveToFile();
    const fs::path scratch = World().Host().DataPath();
    EXPECT_NE(scratch, DataFolder.Path());
    std::ifstream csv(scratch / "export.csv");
    std::string text((std::istreambuf_iterator<char>(csv)), {});
    EXPECT_EQ(text, brain->ToCSV());
    EXPECT_THAT(text, testing::StartsWith("Time (in minutes), Gen1 Level"));
    EXPECT_EQ(text.find('\n'), std::string::npos) << "a header and no rows";

    Restart();
    EXPECT_EQ(FilesIn(DataFolder.Path()), before) << "the run bought, levelled and wiped only a throw-away folder";
    EXPECT_FALSE(fs::exists(scratch)) << "which went with the run";
}

// One passenger zone whose income at level L is L + 1 and whose every level costs 10, service 5 ticks (speed 5 times
// 1), one employee, one station, one customer at a time, who walks 6 ticks. With the 5 coins of the start:
//   a customer comes at 0, 11, 22, 33, 44, 55 and 66; each arrives 6 ticks later and pays 5 ticks after that:
//   at 11, 22 and 33 two each (balance 7, 9, 11), and at 33 level 2 is bought for 10 (balance 1);
//   at 44, 55 and 66 three each (balance 4, 7, 10), and at 66 level 3 is bought (balance 0).
// The window ends at 1.1 minutes, so tick 66 is the last.
TEST_F(EconomySimulatorTest, ASmallRunMatchesTheFiguresWorkedOutByHand) {
    AddFile("test/economy.yaml", R"(
Zone:
  ServiceType: Service_Passenger_1
  ZoneTitle: Test Line
  UnlockCost: 0
  UpgradePropertiesDict:
    Income: {MaxLevel: 10, CostGrowthCurve: Linear, ValueGrowthCurve: Linear, StartingCost: 10, CostGrowth: 0,
             StartingValue: 2, ValueGrowth: 1, MultiplierConfig: None}
Upgrades:
  UpgradeDataDict: {SERVICE_1_CUSTOMER: {DefaultValue: 1}, SERVICE_1_SPEED: {DefaultValue: 5}}
Offers: {SecondaryUpgradeEntries: []}
)");
    std::string charts;
    for (const char* name : {"Income", "Count", "Cost", "Delta", "Secondary", "Action", "Milestones", "Producer",
                             "Consumption", "Unfolding"})
        charts += fmt::format("      - {{name: {}, components: {{LineChart: {{}}}}}}\n", name);
    LoadScene(R"(
objects:
  - {name: Store, components: {ThrowAwayStore: }}
  - {template: templates/sdk}
  - name: Charts
    canvas: 0
    children:
)" + charts + R"(
  - name: Simulation
    components: {SimulationManager: }
    children:
      - name: IBUpgradeManager
        components:
          IBUpgradeManager:
            m_SecondaryUpgradesPanel: ./OffersPanel
            m_UpgradeMappingsSO: templates/town/upgrade-mappings
            m_IBSecondaryUpgradeListSO: test/economy/Offers
            m_UpgradeDataSO: test/economy/Upgrades
        children:
          - {name: OffersPanel, template: ui/upgrades/offers-panel}
      - name: Brain
        components:
          BrainV2:
            {m_IncomeChart: /Charts/Income, m_GeneratorCountChart: /Charts/Count, m_GeneratorCostChart: /Charts/Cost,
             m_GeneratorCostDeltaChart: /Charts/Delta, m_SecondaryUpgradeChart: /Charts/Secondary,
             m_TimeUntilNextActionChart: /Charts/Action, m_GenMilestones: /Charts/Milestones,
             m_ProducerChart: /Charts/Producer, m_ResourceConsumptionChart: /Charts/Consumption,
             m_UnfoldingChart: /Charts/Unfolding, m_Generators: [Line], m_Secondary: Secondary, m_Producer: Producer,
             m_XMinMax: [0, 1.1]}
        children:
          - name: Line
            components:
              ZoneUpgradeHandler: {m_ZoneSO: test/economy/Zone}
              Generator: {ZoneUpgradeHandler: ., ServiceType: Service_Passenger_1}
          - {name: Secondary, components: {Secondary: {m_SecondaryUpgradeListSO: test/economy/Offers}}}
          - {name: Producer, components: {Producer: }}
)");
    const Ref<BrainV2> brain = RunToTheEnd();
    const IGenerator& line = *brain->Generators().at(0);
    EXPECT_EQ(brain->Tick(), 67);
    EXPECT_EQ(line.CurrentLevel(), 3);
    EXPECT_DOUBLE_EQ(TovakSDK::Currency->GetCurrencyCount(Bindings::Currency::SimulationCoin), 0);
    EXPECT_DOUBLE_EQ(line.TotalIncomeGenerated(), 2 + 2 + 2 + 3 + 3 + 3);
    EXPECT_EQ(line.TotalCustomerServed(), 6);
    EXPECT_EQ(brain->TotalCustomersAdded(), 7);
    EXPECT_EQ(line.StationCount(), 1);
    EXPECT_EQ(line.EmployeeCount(), 1);

    const std::vector<ChartPoint>& actions = SeriesOf("/Charts/Action", "ActionTimes").Points;
    ASSERT_EQ(actions.size(), 2u) << "the two upgrades";
    EXPECT_DOUBLE_EQ(actions[0].X, 33.0 / 60);
    EXPECT_DOUBLE_EQ(actions[0].Y, 33);
    EXPECT_DOUBLE_EQ(actions[1].Y, 33);
    const std::vector<ChartPoint>& income = SeriesOf("/Charts/Income", "Line").Points;
    ASSERT_EQ(income.size(), 67u) << "a point every tick";
    EXPECT_DOUBLE_EQ(income.back().Y, 4) << "level 3 earns 4";
}

} // namespace
} // namespace Tovak::Simulation
