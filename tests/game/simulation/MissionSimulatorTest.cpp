#include "engine/content/Content.h"
#include "engine/ui/ChartData.h"
#include "game/progression/missions/MissionDataSO.h"
#include "game/simulation/MissionManagerSimulator.h"
#include "support/TestWorld.h"

using namespace Tovak;
using enum ServiceType;
using testing::ElementsAre;

namespace {

// A railway whose answers the test sets.
class FakeRailway : public Tracked, public ISimulatedRailway {
public:
    int GetZoneLevel(ServiceType service) const override { return Levels.contains(service) ? Levels.at(service) : 0; }
    int GetCustomersServed(ServiceType service) const override {
        return Served.contains(service) ? Served.at(service) : 0;
    }
    bool IsUpgradePurchased(IBUpgrade, float) const override { return false; }
    double GetTotalIncome(ServiceType service) const override {
        return Income.contains(service) ? Income.at(service) : 0;
    }
    int GetGachaCardLevel(GachaCard) const override { return CardLevel; }
    int GetAutomationLevel(GachaCard) const override { return 2; }
    void GrantMissionReward(int missionsCompleted) override { Rewards.push_back(missionsCompleted); }
    ChartData* MissionChart() override { return &Chart; }

    std::map<ServiceType, int> Levels;
    std::map<ServiceType, int> Served;
    std::map<ServiceType, double> Income;
    int CardLevel = 0;
    std::vector<int> Rewards;
    ChartData Chart;
};

class MissionSimulatorTest : public Testing::TestWorld {
protected:
    MissionSimulatorTest() {
        AddFile("missions.yaml", R"(
MissionConfigs:
  - {ID: level, MissionType: ZoneLevel, ServiceType: Service_Passenger_2, TargetLevel: 5}
  - {ID: videos, MissionType: StackedRV, TargetRVWatchCount: 3}
  - {ID: serve, MissionType: CustomersServed, SpecificServiceType: Service_Passenger_1, TargetCustomersServed: 4}
  - {ID: earn, MissionType: IncomeCollected, TrackAnyZoneIncome: true, TargetValue: 100}
  - {ID: automate, MissionType: GachaAutomation, GachaCard: Automator_Zone1}
)");
    }

    void Begin() {
        Missions = Spawn("components: {MissionManagerSimulator: }")->GetComponent<MissionManagerSimulator>();
        Missions->Initialize(Content::Get().Load<MissionDataSO>("missions"), Ref<ISimulatedRailway>(&Railway));
    }

    std::vector<std::string> Active() const {
        std::vector<std::string> ids;
        for (const MissionConfig& mission : Missions->ActiveMissions())
            ids.push_back(mission.ID);
        return ids;
    }

    std::vector<std::pair<int, float>> Completed() const {
        std::vector<std::pair<int, float>> completed;
        for (const MissionProgress& mission : Missions->CompletedMissions)
            completed.emplace_back(mission.Index, mission.Minute);
        return completed;
    }

    FakeRailway Railway;
    Ref<MissionManagerSimulator> Missions;
};

TEST_F(MissionSimulatorTest, ThreeAreActiveAndTheNextJoinsAsOneCompletes) {
    // The customers mission counts from its start: 10 served before, 4 more complete it.
    Railway.Served[Service_Passenger_1] = 10;
    Begin();
    EXPECT_THAT(Active(), ElementsAre("level", "videos", "serve"));
    Missions->Tick(0);
    Railway.Served[Service_Passenger_1] = 13;
    Missions->Tick(1);
    EXPECT_TRUE(Completed().empty());
    Railway.Served[Service_Passenger_1] = 14;
    // The income mission joins now, with 250 already earned; it needs 100 more.
    Railway.Income[NONE] = 250;
    Missions->Tick(60);
    EXPECT_THAT(Completed(), ElementsAre(std::pair{2, 1.0f}));
    EXPECT_THAT(Active(), ElementsAre("level", "videos", "earn"));

    Railway.Income[NONE] = 349;
    Missions->Tick(61);
    EXPECT_EQ(Completed().size(), 1u);
    // Three videos are 360 ticks from initialisation. The level mission, satisfied since tick 61, and the videos
    // complete together; the last joins and is first looked at in the next tick.
    Railway.Income[NONE] = 350;
    Railway.Levels[Service_Passenger_2] = 5;
    Missions->Tick(360);
    EXPECT_THAT(Completed(),
                ElementsAre(std::pair{2, 1.0f}, std::pair{3, 6.0f}, std::pair{1, 6.0f}, std::pair{0, 6.0f}));
    EXPECT_THAT(Active(), ElementsAre("automate"));

    // The automation mission asks for its card's automation level.
    Railway.CardLevel = 2;
    Missions->Tick(361);
    EXPECT_EQ(Missions->MissionsCompleted(), 5);
    EXPECT_TRUE(Active().empty());
    EXPECT_THAT(Railway.Rewards, ElementsAre(1, 2, 3, 4, 5));

    // Each completion is a point at its minute and index, and a mark line named after it.
    const ChartSeries* points = Railway.Chart.FindSeries("Missions");
    ASSERT_NE(points, nullptr);
    EXPECT_EQ(points->Points.size(), 5u);
    ASSERT_EQ(Railway.Chart.Marks().size(), 5u);
    EXPECT_EQ(Railway.Chart.Marks().front().Label, "M_3 \n serve");
    EXPECT_DOUBLE_EQ(Railway.Chart.Marks().front().Value, 1);
}

TEST_F(MissionSimulatorTest, AMissionSatisfiedWhenItJoinsCompletesATickLater) {
    Begin();
    Railway.Served[Service_Passenger_1] = 3;
    Railway.Levels[Service_Passenger_2] = 5;
    Railway.Income[NONE] = 1000;
    Missions->Tick(10);
    // Only the level mission completes: customers count from the start. The income mission joins in its place.
    EXPECT_THAT(Completed(), ElementsAre(std::pair{0, 10 / 60.0f}));
    EXPECT_THAT(Active(), ElementsAre("videos", "serve", "earn"));
    Railway.Income[NONE] = 1100;
    Missions->Tick(11);
    EXPECT_THAT(Completed(), ElementsAre(std::pair{0, 10 / 60.0f}, std::pair{3, 11 / 60.0f}));
}

} // namespace
