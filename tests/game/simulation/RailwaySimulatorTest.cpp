#include "engine/content/Content.h"
#include "engine/core/Scenes.h"
#include "game/simulation/GachaSimulatorV2.h"
#include "game/simulation/OrvaliaSimulator.h"
#include "game/town/economy/ZoneSO.h"
#include "support/TestWorld.h"

#include <chrono>
#include <fstream>

using namespace Tovak;
using enum ServiceType;
using testing::ElementsAre;

namespace {

// An era of the test's own: a passenger line that pays 10, 20 and 30 coins a run at levels 1 to 3, each level costing
// 100, and a goods line that nothing can afford unless a test lowers its price.
constexpr std::string_view k_Zones = R"(
P1:
  ServiceType: Service_Passenger_1
  GachaCard: Automator_Zone1
  ZoneTitle: Village
  UnlockCost: ${p1Cost}
  UpgradePropertiesDict:
    Income: {CostGrowthCurve: Linear, ValueGrowthCurve: Linear, MultiplierConfig: None, MaxLevel: 3, StartingCost: 100,
             StartingValue: 10, ValueGrowth: 10}
G1:
  ServiceType: Service_Goods_1
  GachaCard: Automator_Zone2
  ZoneTitle: Wheat
  UnlockCost: ${g1Cost}
  UpgradePropertiesDict:
    Income: {CostGrowthCurve: Linear, ValueGrowthCurve: Linear, MultiplierConfig: L1_Goods, MaxLevel: 150,
             StartingCost: 1e9, StartingValue: 7}
Field:
  ServiceType: Service_Goods_1
  GachaCard: Resource_A
  ZoneTitle: Field
  UpgradePropertiesDict: {Speed: {MaxLevel: 3, StartingCost: 1, StartingValue: 1}}
)";

std::string Zones(std::string_view p1Cost, std::string_view g1Cost) {
    std::string text(k_Zones);
    text.replace(text.find("${p1Cost}"), 9, p1Cost);
    text.replace(text.find("${g1Cost}"), 9, g1Cost);
    return text;
}

// The same goods line alone.
std::string GoodsLineOnly() {
    const std::string text = Zones("0", "0");
    return text.substr(text.find("G1:"));
}

class RailwaySimulatorTest : public Testing::TestWorld {
protected:
    // The first offer, a stop on line 0 for all five coins, is bought in tick 0.
    void AddEra(int era, std::string_view zones = Zones("0", "1e12"), std::string_view offers = R"(
list:
  SecondaryUpgradeEntries:
    - {IBUpgrade: SERVICE_1_CUSTOMER, UpgradeValue: 1, Cost: 5}
)",
                std::string_view missions = R"(
MissionConfigs:
  - {ID: level_2, MissionType: ZoneLevel, ServiceType: Service_Passenger_1, TargetLevel: 2}
  - {ID: level_3, MissionType: ZoneLevel, ServiceType: Service_Passenger_1, TargetLevel: 3}
  - {ID: serve_5, MissionType: CustomersServed, SpecificServiceType: Service_Passenger_1, TargetCustomersServed: 5}
)") {
        AddFile(fmt::format("eras/{}/zones.yaml", era), std::string(zones));
        AddFile(fmt::format("eras/{}/offers.yaml", era), std::string(offers));
        AddFile(fmt::format("eras/{}/missions.yaml", era), std::string(missions));
    }

    Ref<OrvaliaSimulator> Start(int era, std::string_view settings = "m_XRange: [0, 5]") {
        const Ref<GameObject> object = Spawn(fmt::format(R"(
name: Simulator
components:
  MissionManagerSimulator:
  GachaSimulatorV2: {{m_MissionManager: ., m_CardCollectionSO: cards/gacha/collection}}
  OrvaliaSimulator:
    m_Era: {}
    m_ConsoleLines: false
    m_MissionManager: .
    m_GachaSimulator: .
    m_LineConfigs:
      - {{Name: First, StationCount: 1, LoopDuration: 10}}
      - {{Name: Second, StationCount: 2, LoopDuration: 20}}
      - {{Name: Third, StationCount: 3, LoopDuration: 30}}
    {}
)",
                                                         era, settings));
        Simulator = object->GetComponent<OrvaliaSimulator>();
        Missions = object->GetComponent<MissionManagerSimulator>();
        Step();
        return Simulator;
    }

    // Until the tick has been simulated.
    void RunThrough(double tick) {
        for (int frame = 0; frame < 100000 && Simulator->CurrentTick() <= tick; ++frame)
            Step();
    }

    void RunToEnd() {
        for (int frame = 0; frame < 100000 && !Simulator->IsFinished(); ++frame)
            Step();
        ASSERT_TRUE(Simulator->IsFinished());
    }

    const OrvaliaSimulator::SimZone& Zone(int index) const { return *Simulator->ActiveZones().at(index); }

    Ref<OrvaliaSimulator> Simulator;
    Ref<MissionManagerSimulator> Missions;
};

TEST_F(RailwaySimulatorTest, AFiveMinuteRunMatchesTheFiguresWorkedOutByHand) {
    AddEra(9);
    Start(9);
    RunToEnd();

    // Tick 0: the Village opens for nothing and the stop is bought with the five starting coins. Its one train runs a
    // loop of 10 ticks and is paid as it returns, at the income of the level then: 10 runs at 10 coins pay for level 2
    // in tick 100, 5 runs at 20 pay for level 3 in tick 150, and the 15 runs from tick 160 to tick 300 pay 30 each.
    EXPECT_EQ(Simulator->StartTick(), 0);
    EXPECT_EQ(Simulator->EndTick(), 300);
    EXPECT_EQ(Simulator->CurrentTick(), 301);
    ASSERT_EQ(Simulator->ActiveZones().size(), 1u);
    EXPECT_EQ(Zone(0).Level, 3);
    EXPECT_EQ(Zone(0).TotalStationsServed, 30);
    EXPECT_DOUBLE_EQ(Zone(0).TotalIncome, 10 * 10 + 5 * 20 + 15 * 30);
    EXPECT_DOUBLE_EQ(Simulator->Currency(), 15 * 30);
    EXPECT_EQ(Simulator->Chart(OrvaliaSimulator::Income).Comment(), "Z1: 650.00, 30\n");

    // Customers are counted as the runs return, before the missions look in the next tick: the fifth returns in tick
    // 50. A level is bought after the missions have looked, so level 2 (tick 100) and 3 (tick 150) are seen a tick
    // later.
    std::vector<std::pair<int, float>> completed;
    for (const MissionProgress& mission : Missions->CompletedMissions)
        completed.emplace_back(mission.Index, mission.Minute);
    EXPECT_THAT(completed, ElementsAre(std::pair{2, 51 / 60.0f}, std::pair{0, 101 / 60.0f}, std::pair{1, 151 / 60.0f}));

    // Every simulated tick plots each zone once.
    const ChartSeries* levels = Simulator->Chart(OrvaliaSimulator::ZoneLevel).FindSeries("Village");
    ASSERT_NE(levels, nullptr);
    EXPECT_EQ(levels->Points.size(), 301u);
    EXPECT_EQ(levels->Points.back().Y, 3);
}

TEST_F(RailwaySimulatorTest, AStationIdlesWhileTheFirstPassengerZoneIsShut) {
    // The era has only a goods line. Its single train takes the first stop; the second stop finds no train and, with no
    // passenger line to fall back on, waits.
    AddEra(9, GoodsLineOnly(), R"(
list:
  SecondaryUpgradeEntries:
    - {IBUpgrade: SERVICE_1_CUSTOMER, UpgradeValue: 1, Cost: 0}
    - {IBUpgrade: SERVICE_1_CUSTOMER, UpgradeValue: 2, Cost: 1}
)");
    Start(9, "m_XRange: [0, 1]");
    RunToEnd();

    ASSERT_EQ(Simulator->ActiveZones().size(), 1u);
    EXPECT_EQ(Zone(0).Service(), Service_Goods_1);
    EXPECT_EQ(Simulator->Stations().size(), 2u);
    // Two resource units carry two runs of 10 ticks before the refill at tick 120.
    EXPECT_EQ(Zone(0).TotalStationsServed, 2);
}

TEST_F(RailwaySimulatorTest, CustomerOffersOpenStationsByTheirValue) {
    const struct {
        const char* Offers;
        std::vector<double> Loops; // of the stations, in order
    } cases[] = {
        {"[{IBUpgrade: SERVICE_1_CUSTOMER, UpgradeValue: 1.5, Cost: 1}, {IBUpgrade: SERVICE_1_CUSTOMER, UpgradeValue: "
         "1, "
         "Cost: 2}]",
         {10, 10}},
        // A value of 2 opens one stop on line 0 and moves the line index on, so 3 opens all of line 1 and then 4 all of
        // line 2; with every line open a further one is bought and opens nothing.
        {"[{IBUpgrade: SERVICE_1_CUSTOMER, UpgradeValue: 2, Cost: 0}, {IBUpgrade: SERVICE_1_CUSTOMER, UpgradeValue: 3, "
         "Cost: 0.5}, {IBUpgrade: SERVICE_1_CUSTOMER, UpgradeValue: 4, Cost: 1}, {IBUpgrade: SERVICE_1_CUSTOMER, "
         "UpgradeValue: 5, Cost: 1.5}]",
         {10, 20, 20, 30, 30, 30}},
        // The grand opening adds one stop to line 1 and three to line 3, and nothing to the lines 3 to 5 it lacks.
        {"[{IBUpgrade: SERVICE_1_CUSTOMER, UpgradeValue: 21, Cost: 1}]", {20}},
    };
    int era = 90;
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.Offers);
        AddEra(++era, Zones("0", "1e12"), fmt::format("list: {{SecondaryUpgradeEntries: {}}}", expected.Offers));
        Start(era, "m_XRange: [0, 0.5]\n    m_StepsPerFrame: 1");
        RunThrough(6);
        std::vector<double> loops;
        for (const OrvaliaSimulator::SimStation& station : Simulator->Stations())
            loops.push_back(station.Line.LoopDuration);
        EXPECT_EQ(loops, expected.Loops);
        Simulator->Object().Destroy();
        Step();
    }
}

TEST_F(RailwaySimulatorTest, OnlyBoughtOffersCountAsPurchased) {
    AddEra(9, Zones("0", "1e12"), R"(
list:
  SecondaryUpgradeEntries:
    - {IBUpgrade: SERVICE_1_CUSTOMER, UpgradeValue: 1, Cost: 5}
    - {IBUpgrade: SERVICE_1_PROFIT_MULTIPLIER, UpgradeValue: 2, Cost: 60}
)");
    Start(9, "m_XRange: [0, 2]\n    m_StepsPerFrame: 1");
    RunThrough(1);
    EXPECT_TRUE(Simulator->IsUpgradePurchased(IBUpgrade::SERVICE_1_CUSTOMER, 1.0000001f));
    EXPECT_FALSE(Simulator->IsUpgradePurchased(IBUpgrade::SERVICE_1_CUSTOMER, 1.01f));
    EXPECT_FALSE(Simulator->IsUpgradePurchased(IBUpgrade::SERVICE_1_PROFIT_MULTIPLIER, 2));

    // Six runs of 10 coins have paid for the profit offer by tick 60, and it is bought in the next tick. It doubles the
    // Village's runs from then on.
    RunThrough(60);
    EXPECT_FALSE(Simulator->IsUpgradePurchased(IBUpgrade::SERVICE_1_PROFIT_MULTIPLIER, 2));
    RunThrough(61);
    EXPECT_TRUE(Simulator->IsUpgradePurchased(IBUpgrade::SERVICE_1_PROFIT_MULTIPLIER, 2));
    EXPECT_EQ(Zone(0).ProfitMultiplier, 2);
    EXPECT_DOUBLE_EQ(Zone(0).GetIncome(), 20);
}

TEST_F(RailwaySimulatorTest, OffersAreBoughtStrictlyInTheOrderOfTheList) {
    // The Village's one train pays 10 coins a run, in the ticks 10, 20, 30 and so on, times the profit offer bought
    // last. An offer is bought in the tick after the coins for it are in, at most one a tick, and the one at the head
    // of the list holds back every later one, however cheap. Each case lists the (offer, tick) of every purchase.
    const struct {
        const char* Offers;
        std::vector<std::pair<int, int>> Bought;
    } cases[] = {
        // The customers offer from the five starting coins; the x3 once three runs have paid 30; the speed once a run
        // has paid 30 more; the x2, which costs as much as the x3, once two more runs have paid 48.
        {"[{IBUpgrade: SERVICE_1_CUSTOMER, UpgradeValue: 1, Cost: 5}, {IBUpgrade: SERVICE_1_PROFIT_MULTIPLIER, "
         "UpgradeValue: 3, Cost: 30}, {IBUpgrade: SERVICE_1_SPEED, UpgradeValue: 90, Cost: 12}, {IBUpgrade: "
         "SERVICE_1_PROFIT_MULTIPLIER, UpgradeValue: 2, Cost: 30}]",
         {{0, 0}, {1, 31}, {2, 41}, {3, 51}}},
        // A dear offer first: the one-coin offer after it waits for it, and then for the 20 of the next doubled run.
        {"[{IBUpgrade: SERVICE_1_CUSTOMER, UpgradeValue: 1, Cost: 5}, {IBUpgrade: SERVICE_1_PROFIT_MULTIPLIER, "
         "UpgradeValue: 2, Cost: 60}, {IBUpgrade: SERVICE_1_SPEED, UpgradeValue: 2, Cost: 1}]",
         {{0, 0}, {1, 61}, {2, 71}}},
        // Free offers: one a tick.
        {"[{IBUpgrade: SERVICE_1_CUSTOMER, UpgradeValue: 1, Cost: 0}, {IBUpgrade: SERVICE_1_SPEED, UpgradeValue: 2, "
         "Cost: 0}, {IBUpgrade: SERVICE_1_PROFIT_MULTIPLIER, UpgradeValue: 2, Cost: 0}]",
         {{0, 0}, {1, 1}, {2, 2}}},
        // Falling prices: the cheapest comes last.
        {"[{IBUpgrade: SERVICE_1_CUSTOMER, UpgradeValue: 1, Cost: 5}, {IBUpgrade: SERVICE_1_SPEED, UpgradeValue: 2, "
         "Cost: 20}, {IBUpgrade: SERVICE_1_PROFIT_MULTIPLIER, UpgradeValue: 2, Cost: 10}]",
         {{0, 0}, {1, 21}, {2, 31}}},
    };
    int era = 80;
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.Offers);
        AddEra(++era, Zones("0", "1e12"), fmt::format("list: {{SecondaryUpgradeEntries: {}}}", expected.Offers));
        Start(era, "m_XRange: [0, 1.5]");
        RunToEnd();
        std::vector<std::pair<int, int>> bought;
        for (const ChartPoint& point : Simulator->Chart(OrvaliaSimulator::Secondary).FindSeries("Secondary")->Points)
            bought.emplace_back(static_cast<int>(point.Y), static_cast<int>(std::lround(point.X * 60)));
        EXPECT_EQ(bought, expected.Bought);
        Simulator->Object().Destroy();
        Step();
    }
}

TEST_F(RailwaySimulatorTest, GatedZonesRunOnResourceUnitsAndUnderWorldTwoRulesOnTrucks) {
    AddEra(9, Zones("1e12", "1e12"), "list: {SecondaryUpgradeEntries: []}");
    const Ref<ZoneSO> wheat = Content::Get().Load<ZoneSO>("eras/9/zones/G1");

    // Ordinary rules: two units at the start, one train, and a refill every 120 ticks that resets the units to 2.
    Start(9, "m_XRange: [0, 0]");
    OrvaliaSimulator::SimZone zone(wheat, *Simulator);
    double coins = 0;
    EXPECT_TRUE(zone.TryDispatchTrain(0, 10));
    EXPECT_FALSE(zone.TryDispatchTrain(0, 10)) << "one train";
    zone.ProcessReturningTrains(10, coins);
    EXPECT_EQ(coins, 7) << "paid in the tick it returns";
    EXPECT_TRUE(zone.TryDispatchTrain(10, 10));
    zone.ProcessReturningTrains(20, coins);
    EXPECT_FALSE(zone.TryDispatchTrain(20, 10)) << "no unit left";
    EXPECT_EQ(zone.TrainsOut(), 0);
    zone.Tick(119);
    EXPECT_EQ(zone.ResourcesAvailable(), 0);
    zone.Tick(120);
    EXPECT_EQ(zone.ResourcesAvailable(), 2);
    // Far behind its refill tick, a zone refills in every tick until it has caught up.
    for (int tick = 0; tick < 3; ++tick)
        zone.Tick(3000);
    EXPECT_EQ(zone.ResourcesAvailable(), 2);

    // World-2 rules: a run also needs an idle truck, whose delivery adds a unit back, and refills add up.
    Simulator->Object().Destroy();
    Step();
    Start(9, "m_XRange: [0, 0]\n    m_IsWorld2Logic: true");
    OrvaliaSimulator::SimZone goods(wheat, *Simulator);
    EXPECT_FALSE(goods.TryDispatchTrain(0, 10)) << "no truck yet";
    goods.AddTruck();
    EXPECT_TRUE(goods.TryDispatchTrain(0, 10));
    goods.ProcessReturningTrains(10, coins);
    EXPECT_FALSE(goods.TryDispatchTrain(10, 10)) << "the truck is on its way";
    EXPECT_EQ(goods.ResourcesAvailable(), 1);
    goods.Tick(45);
    EXPECT_EQ(goods.ResourcesAvailable(), 2);
    for (int tick = 0; tick < 3; ++tick)
        goods.Tick(3000);
    EXPECT_EQ(goods.ResourcesAvailable(), 2 + 3 * 2);

    // At its highest level a zone buys nothing and still reports the price of its level.
    OrvaliaSimulator::SimZone village(Content::Get().Load<ZoneSO>("eras/9/zones/P1"), *Simulator);
    village.Level = 3;
    double cost = 0;
    bool milestone = true;
    EXPECT_FALSE(village.TryUpgrade(1e15, 0, cost, milestone));
    EXPECT_EQ(cost, 100);
    EXPECT_FALSE(milestone);
    EXPECT_EQ(village.ZoneId(), "1");
    EXPECT_EQ(goods.ZoneId(), "2");
}

TEST_F(RailwaySimulatorTest, MissionChestsPayOneAndAHalfTimesTheDearestNextLevel) {
    AddEra(9, Zones("0", "0"));
    Start(9, "m_XRange: [0, 1]\n    m_StepsPerFrame: 1");
    RunThrough(0);
    // Both zones are open in tick 0; the goods line's next level costs 1e9.
    double expected = Simulator->Currency();
    for (const int missions : {1, 5, 6, 7, 12, 13, 17, 22, 23}) {
        Simulator->GrantMissionReward(missions);
        if (missions == 6 || missions == 12 || missions == 17 || missions == 22)
            expected += 1.5e9;
        EXPECT_DOUBLE_EQ(Simulator->Currency(), expected) << missions;
    }
}

TEST_F(RailwaySimulatorTest, AnEraWithoutContentIsRefusedWithAMessage) {
    Start(7);
    Step(3);
    EXPECT_FALSE(Simulator->IsReady());
    EXPECT_THAT(Simulator->Refusal(), testing::HasSubstr("Era 7 cannot be simulated: era 7 has no zones yet"));
    EXPECT_TRUE(Simulator->ActiveZones().empty());
}

TEST_F(RailwaySimulatorTest, AnEraStartsWithTheInvestmentTheMapPaysAndTheFirstWithFiveCoins) {
    // Before the first simulated minute nothing is bought.
    for (const auto& [era, coins] : {std::pair{1, 5.0}, std::pair{2, 100.0}, std::pair{9, 5.0}}) {
        SCOPED_TRACE(era);
        if (era == 9)
            AddEra(9);
        Start(era, "m_XRange: [1, 2]");
        EXPECT_EQ(Simulator->CurrentTick(), 1);
        EXPECT_EQ(Simulator->Currency(), coins);
        Simulator->Object().Destroy();
        Step();
    }
    Start(2, "m_XRange: [1, 2]\n    m_StartingCoins: {2: 70}");
    EXPECT_EQ(Simulator->Currency(), 70) << "the scene's own figure comes first";
}

TEST_F(RailwaySimulatorTest, EachSceneRunsToItsEndAndLeavesThePlayersFilesAlone) {
    std::ofstream(DataFolder.Path() / "preferences.json") << R"({"MusicVolume": 0.5})";
    std::ofstream(DataFolder.Path() / "gameData.es3") << R"({"ZoneUpgradeHandler_P1": {"UpgradeDataDict": {}}})";
    const std::map<std::string, std::string> before = DataFolder.Files();

    for (const char* scene : {"dev/railway-simulator", "dev/mission-simulator", "dev/gacha-simulator"}) {
        SCOPED_TRACE(scene);
        Scenes::Get().LoadNow(scene);
        Simulator = Scenes::Get().FindFirst<OrvaliaSimulator>();
        ASSERT_TRUE(RunUntil([&] { return Simulator->IsFinished(); }, 10));
        EXPECT_EQ(Simulator->CurrentTick(), 3601);
        // An era's offers list every customers offer first, and are bought in that order, so in some eras the dearer
        // of them hold back the speed and profit offers and only two zones open within the hour.
        EXPECT_GE(Simulator->ActiveZones().size(), 2u);
        EXPECT_THAT(Simulator->Chart(OrvaliaSimulator::Income).Comment(), testing::StartsWith("Z1: "));
        Restart();
        EXPECT_EQ(DataFolder.Files(), before) << "the log went to a throw-away folder";
    }
}

// The real content of each era that has some runs its hour to the end with the test world's fixed seed, well within
// two seconds.
TEST_F(RailwaySimulatorTest, EachEraWithContentRunsItsHour) {
    std::vector<int> eras;
    for (int era = 1; era <= 6; ++era)
        if (Content::Get().Find(fmt::format("eras/{}/zones", era)))
            eras.push_back(era);
    ASSERT_GE(eras.size(), 2u);
    for (const int era : eras) {
        SCOPED_TRACE(era);
        Start(era, "m_XRange: [0, 60]");
        const auto started = std::chrono::steady_clock::now();
        RunToEnd();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
        std::cout << "era " << era << ": 60 simulated minutes in " << took.count() << " s\n";
        EXPECT_LT(took.count(), 2);

        EXPECT_EQ(Simulator->CurrentTick(), 3601);
        // An era's offers list every customers offer first, and are bought in that order, so in some eras the dearer
        // of them hold back the speed and profit offers and only two zones open within the hour.
        EXPECT_GE(Simulator->ActiveZones().size(), 2u);
        EXPECT_GT(Simulator->SecondaryUpgradeIndex(), 5);
        EXPECT_GE(Missions->CompletedMissions.size(), 6u);
        EXPECT_FALSE(Simulator->Chart(OrvaliaSimulator::Income).Comment().empty());
        EXPECT_FALSE(Simulator->Chart(OrvaliaSimulator::Missions).Marks().empty());
        Simulator->Object().Destroy();
        Step();
    }
}

} // namespace
