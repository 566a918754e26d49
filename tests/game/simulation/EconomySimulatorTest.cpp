/*
 * Runs the economy simulation on small hand-made zones and on the developer scene, and compares
 * levels, coins, customers and chart points with figures worked out beforehand. LoadEconomy builds
 * a scene from text, after which a test either lets BrainV2 play to its end through RunToTheEnd or
 * calls the generators, producer, trucks and secondary upgrades itself, tick by tick. Purchases
 * and income share one wallet, the SimulationCoin currency, so tests set its balance before they
 * check a purchase by hand. The choice of offers and upgrade data has to be made before
 * LoadEconomy, which writes their names into the scene.
 */
#include "engine/ui/LineChart.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/wallet/CurrencyManager.h"
#include "game/simulation/economy/BrainV2.h"
#include "game/simulation/economy/GeneratorWithStock.h"
#include "game/simulation/economy/Secondary.h"
#include "game/simulation/economy/Truck.h"
#include "game/town/upgrades/IBSecondaryUpgradeListSO.h"
#include "game/town/upgrades/IBUpgradeManager.h"
#include "platform/Host.h"
#include "support/TestWorld.h"

#include <fstream>

namespace Tovak::Simulation {
namespace {

namespace fs = std::filesystem;

class EconomySimulatorTest : public Testing::TestWorld {
protected:
    // The passenger line of the economy file, under a generator of its own.
    static constexpr std::string_view k_Line = R"(
          - name: Line
            components:
              ZoneUpgradeHandler: {m_ZoneSO: test/economy/Zone}
              Generator: {ZoneUpgradeHandler: ., ServiceType: Service_Passenger_1}
)";

    // Waits for the brain to report its end, then takes one more step before the caller reads the
    // results. The check is EXPECT_TRUE because GoogleTest's fatal assertions cannot be used in a
    // function that returns a value; a run that does not finish is therefore reported, and the
    // test goes on.
    Ref<BrainV2> RunToTheEnd() {
        const Ref<BrainV2> brain = Scenes::Get().FindFirst<BrainV2>();
        EXPECT_TRUE(RunUntil([&] { return brain->IsOver(); }, 10));
        Step();
        return brain;
    }

    // A scene with the game's SDK and secondary upgrades, a brain with its ten charts and the generators given,
    // over the assets of test/economy.
    void LoadEconomy(std::string_view generators, std::string_view brain = "m_XMinMax: [0, 1.1]") {
        // The figures are kept small so that results can be followed by hand: with no cost growth,
        // each level of Zone costs 10 and each level of MilestoneZone costs 1, and both earn 2 at
        // level 1 and one more per level. The offers are deliberately not sorted by cost, which
        // the test of the list order relies on.
        AddFile("test/economy.yaml", R"(
Zone:
  ServiceType: Service_Passenger_1
  ZoneTitle: Test Line
  UnlockCost: 0
  UpgradePropertiesDict:
    Income: {MaxLevel: 10, CostGrowthCurve: Linear, ValueGrowthCurve: Linear, StartingCost: 10, CostGrowth: 0,
             StartingValue: 2, ValueGrowth: 1, MultiplierConfig: None}
MilestoneZone:
  ServiceType: Service_Goods_1
  ZoneTitle: Test Goods
  UnlockCost: 0
  UpgradePropertiesDict:
    Income: {MaxLevel: 10, CostGrowthCurve: Linear, ValueGrowthCurve: Linear, StartingCost: 1, CostGrowth: 0,
             StartingValue: 2, ValueGrowth: 1, MultiplierConfig: L1_Passenger}
Mappings:
  ServiceTypeToUpgradeConfig:
    Service_Passenger_1: {CUSTOMERS: SERVICE_1_CUSTOMER, EMPLOYEES: SERVICE_1_EMPLOYEE, SERVICE_SPEED: SERVICE_1_SPEED}
    Service_Goods_1: {SERVICE_SPEED: SERVICE_2_SPEED}
Upgrades:
  UpgradeDataDict: {SERVICE_1_CUSTOMER: {DefaultValue: 1}, SERVICE_1_SPEED: {DefaultValue: 5},
                    SERVICE_1_EMPLOYEE: {DefaultValue: 1}, SERVICE_2_SPEED: {DefaultValue: 0}}
Offers:
  SecondaryUpgradeEntries:
    - {IBUpgrade: SERVICE_1_EMPLOYEE, UpgradeValue: 2.5, Cost: 30}
    - {IBUpgrade: SERVICE_1_SPEED, UpgradeValue: 6, Cost: 10}
    - {IBUpgrade: SERVICE_1_EMPLOYEE, UpgradeValue: 4, Cost: 10}
)");
        std::string charts;
        for (const char* name : {"Income", "Count", "Cost", "Delta", "Secondary", "Action", "Milestones", "Producer",
                                 "Consumption", "Unfolding"})
            charts += fmt::format("      - {{name: {}, components: {{LineChart: {{}}}}}}\n", name);
        // The scene is YAML put together from pieces, so their layout matters. The brain text
        // lands inside a map in braces and must be a comma-separated list of keys without braces
        // of its own. The generators text goes last, below the brain's children, and has to be
        // indented like the Producer entry before it. Names such as Line in m_Generators refer to
        // those children.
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
            m_UpgradeMappingsSO: test/economy/Mappings
            m_IBSecondaryUpgradeListSO: test/economy/)" +
                  std::string(m_Offers) + R"(
            m_UpgradeDataSO: test/economy/)" +
                  std::string(m_Upgrades) + R"(
        children:
          - {name: OffersPanel, template: ui/upgrades/offers-panel}
      - name: Brain
        components:
          BrainV2:
            {m_IncomeChart: /Charts/Income, m_GeneratorCountChart: /Charts/Count, m_GeneratorCostChart: /Charts/Cost,
             m_GeneratorCostDeltaChart: /Charts/Delta, m_SecondaryUpgradeChart: /Charts/Secondary,
             m_TimeUntilNextActionChart: /Charts/Action, m_GenMilestones: /Charts/Milestones,
             m_ProducerChart: /Charts/Producer, m_ResourceConsumptionChart: /Charts/Consumption,
             m_UnfoldingChart: /Charts/Unfolding, m_Secondary: Secondary, m_Producer: Producer, )" +
                  std::string(brain) + R"(}
        children:
          - {name: Secondary, components: {Secondary: {m_SecondaryUpgradeListSO: test/economy/)" +
                  std::string(m_Offers) + R"(}}}
          - name: Producer
            components: {Producer: {m_ResourceConfigs: [{Resource: G1, ProductionTicks: 10, ProductionQuantity: 6}]}}
)" + std::string(generators));
        Step();
    }

    // The secondary upgrades on sale are none instead of those of the economy file.
    void WithoutOffers() {
        // Takes effect only when called before LoadEconomy, because the scene text uses m_Offers
        // for both the upgrade manager and the brain's Secondary. With nothing on sale, the coins
        // go to zone levels alone, which keeps the hand-worked figures free of other purchases.
        m_Offers = "NoOffers";
        AddFile("test/economy/NoOffers.yaml", "SecondaryUpgradeEntries: []");
    }

    // These two are views and own no text, so whatever is assigned must outlive the call to
    // LoadEconomy; the tests use string literals. Each names an asset under test/economy, either
    // an entry of economy.yaml or a file of its own.
    std::string_view m_Offers = "Offers";
    std::string_view m_Upgrades = "Upgrades";

    // Returns a reference into the chart's own data, so it must not be used after the scene has
    // gone. A series that is not there throws, which fails the test with the name of the series
    // instead of following a null pointer.
    static const ChartSeries& SeriesOf(std::string_view chart, std::string_view series) {
        const Ref<GameObject> holder = Scenes::Get().Find(chart);
        const ChartSeries* found = holder->GetComponent<LineChart>()->Data().FindSeries(series);
        if (!found)
            throw std::logic_error("no series " + std::string(series));
        return *found;
    }
};

TEST_F(EconomySimulatorTest, TheDeveloperSceneRunsToItsEndAndLeavesThePlayersFilesAlone) {
    // The player's folder gets settings and a saved zone before the snapshot is taken. With an
    // empty folder, the comparison at the end could not show that existing files were left
    // unchanged.
    std::ofstream(DataFolder.Path() / "preferences.json") << R"({"MusicVolume": 0.5})";
    std::ofstream(DataFolder.Path() / "gameData.es3") << R"({"ZoneUpgradeHandler_P1": {"UpgradeDataDict": {}}})";
    const std::map<std::string, std::string> before = DataFolder.Files();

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
    // The path has to be copied now, while the run's throw-away folder is still in use. Restart
    // removes that folder, and the last check needs the old path to see that it is gone.
    const fs::path scratch = World().Host().DataPath();
    EXPECT_NE(scratch, DataFolder.Path());
    std::ifstream csv(scratch / "export.csv");
    std::string text((std::istreambuf_iterator<char>(csv)), {});
    EXPECT_EQ(text, brain->ToCSV());
    EXPECT_THAT(text, testing::StartsWith("Time (in minutes), Gen1 Level"));
    EXPECT_EQ(text.find('\n'), std::string::npos) << "a header and no rows";

    Restart();
    EXPECT_EQ(DataFolder.Files(), before) << "the run bought, levelled and wiped only a throw-away folder";
    EXPECT_FALSE(fs::exists(scratch)) << "which went with the run";
}

// One passenger zone whose income at level L is L + 1 and whose every level costs 10, service 5 ticks (speed 5 times
// 1), one employee, one station, one customer at a time, who walks 6 ticks. With the 5 coins of the start:
//   a customer comes at 0, 11, 22, 33, 44, 55 and 66; each arrives 6 ticks later and pays 5 ticks after that:
//   at 11, 22 and 33 two each (balance 7, 9, 11), and at 33 level 2 is bought for 10 (balance 1);
//   at 44, 55 and 66 three each (balance 4, 7, 10), and at 66 level 3 is bought (balance 0).
// The window ends at 1.1 minutes, so tick 66 is the last.
TEST_F(EconomySimulatorTest, ASmallRunMatchesTheFiguresWorkedOutByHand) {
    WithoutOffers();
    LoadEconomy(k_Line, "m_Generators: [Line], m_XMinMax: [0, 1.1]");
    const Ref<BrainV2> brain = RunToTheEnd();
    const IGenerator& line = *brain->Generators().at(0);
    // Ticks count from 0, so after tick 66, the last one inside the window, the counter stands at
    // 67. The income chart has 67 points for the same reason.
    EXPECT_EQ(brain->Tick(), 67);
    EXPECT_EQ(line.CurrentLevel(), 3);
    EXPECT_DOUBLE_EQ(TovakSDK::Currency->GetCurrencyCount(Bindings::Currency::SimulationCoin), 0);
    EXPECT_DOUBLE_EQ(line.TotalIncomeGenerated(), 2 + 2 + 2 + 3 + 3 + 3);
    EXPECT_EQ(line.TotalCustomerServed(), 6);
    // One more than were served: the seventh customer comes at tick 66 and would need 6 ticks to
    // walk and 5 to be served, but the window closes first.
    EXPECT_EQ(brain->TotalCustomersAdded(), 7);
    EXPECT_EQ(line.StationCount(), 1);
    EXPECT_EQ(line.EmployeeCount(), 1);

    const std::vector<ChartPoint>& actions = SeriesOf("/Charts/Action", "ActionTimes").Points;
    ASSERT_EQ(actions.size(), 2u) << "the two upgrades";
    // X is the moment of the purchase in minutes, Y the ticks since the one before it. The first
    // counts from the start, 33 - 0, and the second gives 66 - 33, so both are 33.
    EXPECT_DOUBLE_EQ(actions[0].X, 33.0 / 60);
    EXPECT_DOUBLE_EQ(actions[0].Y, 33);
    EXPECT_DOUBLE_EQ(actions[1].Y, 33);
    const std::vector<ChartPoint>& income = SeriesOf("/Charts/Income", "Line").Points;
    ASSERT_EQ(income.size(), 67u) << "a point every tick";
    EXPECT_DOUBLE_EQ(income.back().Y, 4) << "level 3 earns 4";
}

TEST_F(EconomySimulatorTest, StationsComeWithMilestonesAndEmployeesWithTheSecondaryValue) {
    WithoutOffers();
    m_Upgrades = "Staff";
    // This replaces the Upgrades entry of economy.yaml, so just the employee value differs from
    // the usual default of 1. It is a fraction on purpose, to show how the value becomes a whole
    // number of employees.
    AddFile("test/economy/Staff.yaml", "UpgradeDataDict: {SERVICE_1_EMPLOYEE: {DefaultValue: 2.5}}");
    LoadEconomy(std::string(k_Line) + R"(
          - name: Goods
            components:
              ZoneUpgradeHandler: {m_ZoneSO: test/economy/MilestoneZone}
              PrisonGenerator: {ZoneUpgradeHandler: ., ServiceType: Service_Goods_1}
)",
                "m_Generators: [Line, Goods], TotalTicks: -1");
    const Ref<BrainV2> brain = Scenes::Get().FindFirst<BrainV2>();
    IGenerator& line = *brain->Generators().at(0);
    IGenerator& goods = *brain->Generators().at(1);
    EXPECT_EQ(line.StationCount(), 1) << "no milestones yet";
    EXPECT_EQ(line.EmployeeCount(), 3) << "2.5 employees make three";

    // The goods zone's first milestone is level 3; every level costs 1.
    TovakSDK::Currency->SetCurrencyCount(Bindings::Currency::SimulationCoin, 100);
    // Unlocking gives level 1, and the upgrades that follow lead to levels 2, 3 and 4. Only the
    // step to level 3 adds a station, so the count goes 1, 1, 2, 2.
    ASSERT_TRUE(goods.Unlock(0));
    EXPECT_EQ(goods.StationCount(), 1);
    ASSERT_TRUE(goods.Upgrade());
    EXPECT_EQ(goods.StationCount(), 1);
    ASSERT_TRUE(goods.Upgrade());
    EXPECT_TRUE(goods.WasLastUpgradeMilestone());
    EXPECT_EQ(goods.StationCount(), 2);
    ASSERT_TRUE(goods.Upgrade());
    EXPECT_EQ(goods.StationCount(), 2) << "the same milestones add nothing";

    // The number of employees is not worked out again from the new value: the rise from 2.5 to 6
    // moves the count from 3 to 4, not to 6.
    TovakSDK::Secondary->ApplyUpgradeWithoutSave(IBUpgrade::SERVICE_1_EMPLOYEE, 6, Operation::ASSIGN, 0);
    EXPECT_EQ(line.EmployeeCount(), 4) << "a rise to 6 adds only one";
}

TEST_F(EconomySimulatorTest, SecondaryUpgradesAreBoughtStrictlyInListOrder) {
    LoadEconomy(k_Line, "m_Generators: [Line], TotalTicks: -1");
    Simulation::Secondary& secondary = *Scenes::Get().FindFirst<Simulation::Secondary>();
    const auto wallet = [] { return TovakSDK::Currency->GetCurrencyCount(Bindings::Currency::SimulationCoin); };
    // 25 coins would pay for either of the later offers at 10 each, so a refusal here can only
    // come from the first one at 30.
    TovakSDK::Currency->SetCurrencyCount(Bindings::Currency::SimulationCoin, 25);
    EXPECT_FALSE(secondary.TryNextUpgrade(0)) << "the first costs 30, and holds back the cheaper ones behind it";
    TovakSDK::Currency->SetCurrencyCount(Bindings::Currency::SimulationCoin, 100);
    EXPECT_TRUE(secondary.TryNextUpgrade(1));
    EXPECT_TRUE(secondary.TryNextUpgrade(2));
    EXPECT_TRUE(secondary.TryNextUpgrade(3));
    EXPECT_FALSE(secondary.TryNextUpgrade(4));
    // The index now equals the length of the list, which is why the fourth attempt was refused
    // although 50 coins were left: 100 - 30 - 10 - 10.
    EXPECT_EQ(secondary.CurrentUpgradeIndex(), 3);
    EXPECT_DOUBLE_EQ(wallet(), 50);
    EXPECT_EQ(secondary.LastUpgrade().UpgradeValue, 4);
    // The purchase has to reach the SDK's own upgrade values and not just the simulation's list.
    // The speed started at 5 and the second offer assigned 6.
    EXPECT_EQ(TovakSDK::Secondary->GetUpgradeValue(IBUpgrade::SERVICE_1_SPEED), 6);
}

TEST_F(EconomySimulatorTest, ARequestTakesItsServiceTimeAndCompanionsPayToo) {
    WithoutOffers();
    LoadEconomy(R"(
          - name: Line
            components:
              ZoneUpgradeHandler: {m_ZoneSO: test/economy/Zone}
              Generator: {ZoneUpgradeHandler: ., ServiceType: Service_Passenger_1, ServiceTimeMultiplier: 1.2}
          - name: Goods
            components:
              ZoneUpgradeHandler: {m_ZoneSO: test/economy/MilestoneZone}
              SelfServeGenerator: {ZoneUpgradeHandler: ., ServiceType: Service_Goods_1}
)",
                "m_Generators: [Line, Goods], TotalTicks: -1");
    const Ref<BrainV2> brain = Scenes::Get().FindFirst<BrainV2>();
    IGenerator& line = *brain->Generators().at(0);
    IGenerator& goods = *brain->Generators().at(1);
    const auto wallet = [] { return TovakSDK::Currency->GetCurrencyCount(Bindings::Currency::SimulationCoin); };

    // Speed 5 times 1.2 is 6 ticks: a service started at tick 10 pays 2 at tick 16.
    int served = 0;
    // Service only hands in the request; the clock starts with the next TickUpdate, here at tick
    // 10. That is why nothing is paid at tick 15, the fifth tick of the six.
    line.Service(std::make_shared<Customer>(), [&] { ++served; });
    line.TickUpdate(10);
    EXPECT_EQ(line.InProgressCount(), 1u);
    line.TickUpdate(15);
    EXPECT_EQ(served, 0);
    // The wallet still holds the coins from the start, so the payment is checked as a difference.
    // The goods zone below can do without this, since it keeps its own income total.
    const double before = wallet();
    line.TickUpdate(16);
    EXPECT_EQ(served, 1);
    EXPECT_DOUBLE_EQ(wallet(), before + 2);
    EXPECT_EQ(line.InProgressCount(), 0u);

    // One customer brings two or three companions; the first and the last request carry its hook, and all pay.
    TovakSDK::Currency->SetCurrencyCount(Bindings::Currency::SimulationCoin, 0);
    ASSERT_TRUE(goods.Unlock(0));
    int hooks = 0;
    goods.Service(std::make_shared<Customer>(), [&] { ++hooks; });
    // The number of companions varies from run to run, so the checks below are written to hold for
    // both sizes. Three requests earn 6 and four earn 8, at 2 each, but the hook runs twice either
    // way.
    const std::size_t requests = goods.QueuedCount();
    EXPECT_TRUE(requests == 3 || requests == 4) << requests;
    // Ten ticks are more than enough, as at most four requests are waiting and one is served in
    // each tick.
    for (int tick = 1; tick <= 10; ++tick)
        goods.TickUpdate(tick);
    EXPECT_EQ(goods.QueuedCount(), 0u) << "a speed of 0 serves in the tick it starts, one a tick";
    EXPECT_EQ(hooks, 2);
    EXPECT_EQ(goods.TotalCustomerServed(), 2) << "only requests with a hook count";
    EXPECT_DOUBLE_EQ(goods.TotalIncomeGenerated(), 2.0 * static_cast<double>(requests));
}

TEST_F(EconomySimulatorTest, TrucksCarryFullLoadsAndWaitForRoomOnThePile) {
    const Ref<GameObject> yard = Spawn(R"({name: Yard, children: [
        {name: Producer, components: {Producer: {m_ResourceConfigs: [
            {Resource: G1, ProductionTicks: 10, ProductionQuantity: 6}, {Resource: G2, ProductionTicks: 0, ProductionQuantity: 6}]}}},
        {name: Pile, components: {GeneratorStock: {m_MaxCapacity: 10}}},
        {name: Truck, components: {Truck: {m_Producer: Producer, m_GeneratorStock: Pile, m_Resource: G1}}}]})");
    Producer& producer = *yard->GetComponentInChildren<Producer>();
    GeneratorStock& pile = *yard->GetComponentInChildren<GeneratorStock>();
    Truck& truck = *yard->GetComponentInChildren<Truck>();
    producer.Initialize();
    // Starting production puts 6 units on the shelf without waiting for a tick. G1 then gains 6 at
    // tick 10 and 6 at tick 20, which makes 18, while G2 keeps its first batch, since 0 production
    // ticks mean no further ones.
    producer.StartProduction(Resource::G1);
    producer.StartProduction(Resource::G2);
    EXPECT_EQ(producer.ResourceQuantityDict().At(Resource::G1), 6) << "a first batch at once";
    for (int tick = 1; tick <= 20; ++tick)
        producer.TickUpdate(tick);
    EXPECT_EQ(producer.ResourceQuantityDict().At(Resource::G1), 18) << "and more at ticks 10 and 20";
    EXPECT_EQ(producer.ResourceQuantityDict().At(Resource::G2), 6) << "production ticks of 0 never produce";

    // A delivery is taken whole or not at all. After the refused 5 the pile still holds 6, and the
    // 4 free places that this leaves are what the truck runs into below.
    ASSERT_TRUE(pile.TryAddToStock(6));
    EXPECT_FALSE(pile.TryAddToStock(5)) << "beyond the pile's 10";
    truck.Initiaize(0);
    truck.RequestOrder({Resource::G1});
    using State = Truck::State;
    // A drive takes 15 ticks and loading takes one: the truck leaves at 0, loads at 15, sets off
    // at 16 and arrives at 16 + 15 = 31. It then stays in Dropping for as long as the pile lacks
    // room, and tick 40 shows that waiting alone changes nothing.
    const std::pair<double, State> steps[] = {
        {14, State::MovingToLoad}, {15, State::Loading},  {16, State::MoveingToDrop}, {30, State::MoveingToDrop},
        {31, State::Dropping},     {40, State::Dropping}, // 4 free units are too few for a load of 6
    };
    for (const auto& [tick, state] : steps) {
        truck.TickUpdate(tick);
        EXPECT_EQ(truck.CurrentState(), state) << "at " << tick;
    }
    // The load leaves the producer when it is picked up, not when it is dropped, so 18 - 6 = 12
    // holds while the truck is still waiting. The producer gets no ticks in this part, so nothing
    // is added in between.
    EXPECT_EQ(producer.ResourceQuantityDict().At(Resource::G1), 12);
    ASSERT_TRUE(pile.TryConsumeFromStock(6));
    // With the pile emptied, the next update delivers the 6 units and sends the truck back in the
    // same tick. The new drive ends at 41 + 15 = 56, and it begins although no order is left.
    truck.TickUpdate(41);
    EXPECT_EQ(truck.CurrentState(), State::MovingToLoad);
    EXPECT_EQ(pile.CurrentCapacity(), 6);
    EXPECT_EQ(truck.NextStateTickTime(), 56);
    EXPECT_EQ(truck.Orders(), 0u);
}

TEST_F(EconomySimulatorTest, AStockRequestWaitsForItsOwnPileAndBlocksThoseBehindIt) {
    WithoutOffers();
    // Resources, trucks and piles are parallel lists: Truck1 fills Pile1 and Truck2 fills Pile2. A
    // drive of 1000 ticks keeps both trucks from delivering during the test, so the piles hold
    // just what the test puts in. Both carry G1, which shows that a request is tied to its pile
    // and not to the resource.
    LoadEconomy(std::string(k_Line) + R"(
          - name: Goods
            components:
              ZoneUpgradeHandler: {m_ZoneSO: test/economy/MilestoneZone}
              GeneratorWithStock:
                {ZoneUpgradeHandler: ., ServiceType: Service_Goods_1, m_Producer: Producer, m_Resources: [G1, G1],
                 m_Trucks: [Truck1, Truck2], m_GeneratorStocks: [Pile1, Pile2]}
          - {name: Pile1, components: {GeneratorStock: {m_MaxCapacity: 12}}}
          - {name: Pile2, components: {GeneratorStock: {m_MaxCapacity: 12}}}
          - {name: Truck1, components: {Truck: {m_Producer: Producer, m_GeneratorStock: Pile1, m_TruckMoveTick: 1000}}}
          - {name: Truck2, components: {Truck: {m_Producer: Producer, m_GeneratorStock: Pile2, m_TruckMoveTick: 1000}}}
)",
                "m_Generators: [Line, Goods], TotalTicks: -1");
    GeneratorWithStock& goods = *Scenes::Get().FindFirst<GeneratorWithStock>();
    GeneratorStock& first = *Scenes::Get().Find("/Simulation/Brain/Pile1")->GetComponent<GeneratorStock>();
    GeneratorStock& second = *Scenes::Get().Find("/Simulation/Brain/Pile2")->GetComponent<GeneratorStock>();
    TovakSDK::Currency->SetCurrencyCount(Bindings::Currency::SimulationCoin, 100);
    ASSERT_TRUE(goods.Unlock(0));
    // Two stations are needed for two requests to wait for resources together, and the second
    // station comes with the milestone at level 3.
    ASSERT_TRUE(goods.Upgrade());
    ASSERT_TRUE(goods.Upgrade()); // level 3, a milestone: a second station
    ASSERT_EQ(goods.StationCount(), 2);

    // The trucks are far away; the piles are filled by hand. The first request takes pile 1 and the second pile 2.
    goods.Service(std::make_shared<Customer>(), {});
    goods.Service(std::make_shared<Customer>(), {});
    first.TryAddToStock(5);
    second.TryAddToStock(6);
    // A request needs 6 units. After two ticks both requests are waiting, the first short by one.
    // The unit added before tick 3 lets it take its 6, and the second follows at tick 4, so the
    // waiting line moves by one request a tick.
    goods.TickUpdate(1);
    goods.TickUpdate(2);
    EXPECT_EQ(goods.WaitingForResources(), 2u) << "the head's pile holds 5, so the full pile behind it waits too";
    EXPECT_EQ(second.CurrentCapacity(), 6);
    first.TryAddToStock(1);
    goods.TickUpdate(3);
    EXPECT_EQ(goods.WaitingForResources(), 1u);
    EXPECT_EQ(first.CurrentCapacity(), 0);
    goods.TickUpdate(4);
    EXPECT_EQ(goods.WaitingForResources(), 0u);
    EXPECT_EQ(second.CurrentCapacity(), 0);
}

TEST_F(EconomySimulatorTest, TheTickBudgetIsLookedAtOnlyBetweenFrames) {
    WithoutOffers();
    // This text replaces the default argument as a whole, so no m_XMinMax is set here and the tick
    // budget is what ends the run.
    LoadEconomy(k_Line, "m_Generators: [Line]");
    // The run is still going at 1000, after two frames, so reaching the budget exactly does not
    // end it. The third frame then runs in full.
    EXPECT_EQ(RunToTheEnd()->Tick(), 1500) << "a budget of 1000 ticks, in frames of 500";
}

TEST_F(EconomySimulatorTest, AManagerPurchaseForAZoneThatTheSceneLacksPlotsNothingForIt) {
    m_Offers = "Managers";
    AddFile("test/economy/Managers.yaml", R"(SecondaryUpgradeEntries:
  - {IBUpgrade: SERVICE_1_MANAGER, UpgradeValue: 1, Cost: 0}
  - {IBUpgrade: SERVICE_3_MANAGER, UpgradeValue: 1, Cost: 0})");
    // The window of 0.05 minutes is 3 seconds, which gives the four ticks 0 to 3. Both managers
    // cost nothing, so the few coins at the start cannot delay either purchase beyond so short a
    // run.
    LoadEconomy(k_Line, "m_Generators: [Line], m_XMinMax: [0, 0.05]");
    RunToTheEnd();
    // The first manager is drawn on the income chart at its zone's income; the third would be zone 3, which is not
    // here.
    const std::vector<ChartPoint>& income = SeriesOf("/Charts/Income", "Line").Points;
    EXPECT_EQ(income.size(), 4u + 1u) << "a point for each of the ticks 0 to 3, and one for the first manager";
    // The purchase for the zone that is not here is left off the income chart but still goes
    // through and gets its point on this one.
    EXPECT_EQ(SeriesOf("/Charts/Secondary", "Secondary").Points.size(), 2u) << "both purchases count";
}

} // namespace
} // namespace Tovak::Simulation
