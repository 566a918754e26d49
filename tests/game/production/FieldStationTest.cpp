/*
 * Drives a goods field, its reaper and its rack through simulated time in scenes written as text,
 * and checks what each holds after a stage. The fixture loads the field but leaves Initialize to
 * the test, so that game state and stored records can be put in place first. Stages are awaited by
 * condition with a time limit, so one that never comes fails instead of hanging. Three tests do
 * without that field: one loads a bare rider on a straight spline, one calls the fishing
 * collector's drop arithmetic directly, and one loads the developer scene.
 */
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/spline/SplineFollower.h"
#include "game/dev/FieldsRig.h"
#include "game/production/collectors/dormant/FishingResourceCollector.h"
#include "game/production/collectors/dormant/GoodsFieldStation.h"
#include "game/production/collectors/dormant/ResourceCollector.h"
#include "game/production/collectors/dormant/WheatResourceCollector.h"
#include "game/production/items/ProceduralStockSystem.h"
#include "game/sdk/DBManager.h"
#include "game/sdk/TovakSDK.h"
#include "game/sdk/progress/GameData.h"
#include "support/TestWorld.h"

namespace Testing {
namespace {

using namespace Tovak;

class FieldStationTest : public TestWorld {
protected:
    // A field of its own, with its pools; it is set up when the test says.
    void BuildField(const std::string& with) {
        // The argument is pasted in as the value of the template's "with" key, so it must be a
        // complete mapping with its own braces; "{}" keeps the template's defaults.
        LoadScene(R"(
objects:
  - {template: templates/sdk}
  - name: GameManager
    components: {GameManager: }
    children:
      - name: LevelPool
        components:
          TovakPool:
          LevelPool:
            m_TovakPool: .
            m_LevelPoolItemConfigDict:
              Wheat: {ItemPrefabs: ["template:eras/1/goods/wheat"], StartingPoolCount: 36}
              WheatCollectable: {ItemPrefabs: ["template:eras/1/goods/sheaf"]}
  - {name: Field, template: dev/fields/field, with: )" +
                  with + "}\n");
        Step();
        // The three references are looked up anew on each call, so a test that builds a second
        // field goes on with the new scene's objects.
        Station = Scenes::Get().FindFirst<GoodsFieldStation>();
        Reaper = Scenes::Get().FindFirst<WheatResourceCollector>();
        Rack = Station->Object().Find("Rack")->GetComponent<ProceduralStockSystem>();
    }

    // The limit of 10 seconds suits the three-second first growth; a growth of 60 seconds has to
    // be skipped before this can succeed.
    [[nodiscard]] bool Ripens() {
        return RunUntil([this] { return Station->IsResourceReady(); }, 10);
    }
    [[nodiscard]] bool ReachesTheEnd() {
        return RunUntil([this] { return Station->IsResourceCollectorAtEnd(); }, 20);
    }

    // Null until BuildField has run, so tests that load a scene of their own must look up their
    // objects themselves.
    Ref<GoodsFieldStation> Station;
    Ref<WheatResourceCollector> Reaper;
    Ref<ProceduralStockSystem> Rack;
};

TEST_F(FieldStationTest, ARunReapsTheFieldUnloadsTwelveSheavesAndGrowsAgainWhileTheReaperRidesBack) {
    BuildField("{}");
    Station->Initialize(nullptr);
    // Before the first harvest ever the field is ripe in three seconds, and Collect does nothing until then.
    EXPECT_FLOAT_EQ(Station->RemainingTime(), GoodsFieldStation::k_FirstHarvestSeconds);
    EXPECT_FALSE(Station->IsActionEnabled());
    Station->OnStationActionStart();
    // Half a second is well short of the three seconds of growth, so the reaper could only be
    // collecting if the early press had counted.
    Run(0.5);
    EXPECT_FALSE(Reaper->IsCollectionEnabled());
    ASSERT_TRUE(Ripens());
    EXPECT_TRUE(Station->IsActionEnabled());

    Station->OnStationActionStart();
    ASSERT_TRUE(ReachesTheEnd());
    // The reaper stays at the end while it unloads, so its leaving is the sign that the rack's
    // count is final.
    ASSERT_TRUE(RunUntil([this] { return !Station->IsResourceCollectorAtEnd(); }, 10));
    EXPECT_EQ(Station->ResourceAvailableAtWarehouse(), 12);
    EXPECT_TRUE(Reaper->ResourceStock()->IsStockEmpty());
    EXPECT_TRUE(TovakSDK::GameData->IsGameStateActive(GameStates::HasCollectedFromWheatStation));

    // The record holds the end of the harvest, and the next growth has begun before the reaper is home.
    EXPECT_EQ(Station->GetDBKey(), "Wheat_time");
    // Both checks must come before the wait for the ride home: together they show a field that is
    // growing again while its reaper is still on the way.
    EXPECT_FALSE(Station->IsResourceReady());
    EXPECT_FALSE(Station->IsResourceCollectorAtBeginning());
    ASSERT_TRUE(RunUntil([this] { return Station->IsResourceCollectorAtBeginning(); }, 20));
    // The reaper's own tally is back at zero by the time it is home, so the next run starts its
    // count afresh.
    EXPECT_EQ(Reaper->TotalWheatCollected(), 0);
    ASSERT_TRUE(Ripens());
}

TEST_F(FieldStationTest, ARackSmallerThanTheHarvestWaitsForItsConsumerAndLosesNothing) {
    // A rack of 2 by 2 by 1 has four places, so of twelve sheaves four are unloaded and eight have
    // to stay on the reaper.
    BuildField("{rack: [2, 2, 1]}");
    Station->Initialize(nullptr);
    ASSERT_TRUE(Ripens());
    Station->OnStationActionStart();
    ASSERT_TRUE(ReachesTheEnd());
    // Time enough for the unloading to fill the rack and stall; the reaper must then still stand
    // at the end with its eight.
    Run(3);
    EXPECT_EQ(Station->ResourceAvailableAtWarehouse(), 4);
    EXPECT_EQ(Reaper->ResourceStock()->OccupiedCapacity(), 8);
    EXPECT_TRUE(Station->IsResourceCollectorAtEnd());

    // An item can be taken only once it has landed.
    int taken = 0;
    // Each sheaf taken frees a place for one from the reaper, so the loop can reach twelve, four
    // from the rack and eight that follow, only if none is lost.
    while (taken < 12) {
        // A refusal is checked further only when the rack counts more items than have landed,
        // which means one is still in flight; asking again in the same instant must be refused
        // too.
        if (Station->TryConsumeFromCapacity())
            ++taken;
        else if (Rack->OccupiedCapacity() > Rack->OccupiedCapacityRespectingTweens())
            EXPECT_FALSE(Station->TryConsumeFromCapacity());
        Run(0.1);
        // Ends the loop if the sheaves stop coming, since nothing else would.
        ASSERT_LT(Time::Now(), 60);
    }
    EXPECT_TRUE(Reaper->ResourceStock()->IsStockEmpty());
    ASSERT_TRUE(RunUntil([this] { return !Station->IsResourceCollectorAtEnd(); }, 5));
}

TEST_F(FieldStationTest, TheGrowthGoesOnWhileAwayInWholeSecondsAndASkipIsKeptForTheNextStart) {
    BuildField("{firstSeconds: 60}");
    // Must be set before Initialize, or the field would take this for its first harvest ever.
    TovakSDK::GameData->SetGameStateIfNotActive(GameStates::HasCollectedFromWheatStation);
    // Stands in for the station's own record: the names given in Describe are the keys under which
    // the station's data is stored, so they must match it to the letter.
    struct Record {
        bool IsFirstTime = false;
        DateTime LastActionTime;
        void Describe(Fields& fields) {
            fields("IsFirstTime", IsFirstTime);
            fields("LastActionTime", LastActionTime);
        }
    };
    TovakSDK::DB->SetPayload("Wheat_time", Record{.LastActionTime = DateTime::Now().AddSeconds(-25.7)});
    Station->Initialize(nullptr);
    // Of the 25.7 seconds away 25 count, so 60 - 25 = 35 remain. Counting the fraction would give
    // 34.3, far outside the tolerance.
    EXPECT_NEAR(Station->RemainingTime(), 35, 0.05);

    // A rewarded skip makes it ripe, and stores an end of harvest a whole growth ago.
    Station->OnSkipClicked(false);
    // A skip that was not rewarded changes nothing: the timer still stands near 35, not at zero.
    EXPECT_GT(Station->RemainingTime(), 30);
    Station->OnSkipClicked(true);
    Step();
    EXPECT_TRUE(Station->IsResourceReady());
    const Record stored = TovakSDK::DB->GetPayload("Wheat_time", Record{});
    EXPECT_NEAR((DateTime::Now() - stored.LastActionTime).TotalSeconds(), 60, 1);

    // A clock set back gives a whole growth, never more.
    TovakSDK::DB->SetPayload("Wheat_time", Record{.LastActionTime = DateTime::Now().AddSeconds(500)});
    // The field is built again so that Initialize reads the record just stored, whose harvest ends
    // 500 seconds in the future. Taken at face value that would leave 560 seconds.
    BuildField("{firstSeconds: 60}");
    Station->Initialize(nullptr);
    EXPECT_FLOAT_EQ(Station->RemainingTime(), 60);
}

// The bare rider reports each crop it touches once, however long it stays on it, until it is cleared.
TEST_F(FieldStationTest, TheBareRiderReportsEachCropOnceUntilCleared) {
    // The rider's trigger detects the Default layer as well as Resource, so the stone is there to
    // show that the collector itself tells crops from other things. The trigger is far wider than
    // a step of the ride, so it overlaps each crop for many steps.
    LoadScene(R"(
objects:
  - {template: templates/sdk}
  - {name: Way, components: {Spline: {points: [[0, 0, 0], [60, 0, 0]]}}}
  - {name: Crop10, at: [10, 0, 0], layer: Resource, components: {SphereTrigger: {radius: 2, center: [0, 2, 0], detects: []}}}
  - {name: Crop30, at: [30, 0, 0], layer: Resource, components: {SphereTrigger: {radius: 2, center: [0, 2, 0], detects: []}}}
  - {name: Crop50, at: [50, 0, 0], layer: Resource, components: {SphereTrigger: {radius: 2, center: [0, 2, 0], detects: []}}}
  - {name: Stone, at: [20, 0, 0], components: {SphereTrigger: {radius: 2, center: [0, 2, 0], detects: []}}}
  - name: Rider
    layer: ResourceCollector
    components:
      BoxTrigger: {size: [8, 8, 8], center: [0, 2, 0], detects: [Resource, Default]}
      SplineFollower: {spline: ../Way, speed: 0}
      ResourceCollector: {m_Follower: .}
)");
    Step();
    const Ref<ResourceCollector> rider = Scenes::Get().FindFirst<ResourceCollector>();
    ASSERT_TRUE(rider);
    std::map<std::string, int> reports;
    int ends = 0;
    rider->OnResourceHarvested.Connect(rider, [&](Ref<GameObject> crop) { ++reports[crop->Name()]; });
    rider->Init();
    rider->OnEndReached.Connect(rider, [&] { ++ends; });

    // Not harvesting, it rides past and reports nothing.
    rider->ResetFollower();
    rider->SetFollowerSpeed(20);
    ASSERT_TRUE(RunUntil([&] { return ends == 1; }, 10));
    // It has passed all three crops by now, but StartCollection was not called.
    EXPECT_TRUE(reports.empty());

    const auto ride = [&] {
        rider->ResetFollower();
        rider->SetFollowerSpeed(20);
        rider->StartCollection();
        // The goal is worked out once, when the lambda is made. Computed inside the condition it
        // would move along with the count and never be met.
        return RunUntil([&, goal = ends + 1] { return ends == goal; }, 10);
    };
    ASSERT_TRUE(ride());
    EXPECT_EQ(reports, (std::map<std::string, int>{{"Crop10", 1}, {"Crop30", 1}, {"Crop50", 1}}));
    // A second ride without a clear finds every crop taken already.
    ASSERT_TRUE(ride());
    EXPECT_EQ(reports["Crop30"], 1);
    rider->Clear();
    ASSERT_TRUE(ride());
    // The counts add up over the rides: one from the first, none from the second, one from the
    // ride after Clear.
    EXPECT_EQ(reports, (std::map<std::string, int>{{"Crop10", 2}, {"Crop30", 2}, {"Crop50", 2}}));
    EXPECT_FALSE(reports.contains("Stone")) << "only crops count";
}

TEST_F(FieldStationTest, TheBoatDropsItsFishEvenlyUpToTheEndOfItsWay) {
    // Drops lie at multiples of the interval, and the next one is strictly ahead: from 0 it is
    // 0.245, from 0.3 it is 0.49, and from 0.735 it is 0.98, the fourth and last. The final case
    // spreads twelve drops over the same 0.98.
    const struct {
        double From;
        float Interval;
        float Drop;
    } cases[] = {{0, 0.245f, 0.245f},
                 {0.245, 0.245f, 0.49f},
                 {0.3, 0.245f, 0.49f},
                 {0.735, 0.245f, 0.98f},
                 {0, 0.98f / 12, 0.98f / 12}};
    // A start of 0.245 is a double and the interval a float, so the two differ by a hair. The
    // second and fourth cases fail if that hair makes the function return the point the boat is
    // already on.
    for (const auto& drop : cases)
        EXPECT_NEAR(FishingResourceCollector::NextDropPoint(drop.From, drop.Interval), drop.Drop, 1e-6) << drop.From;
}

TEST_F(FieldStationTest, TheDeveloperSceneServesTheQueueFromTheField) {
    Scenes::Get().LoadNow("dev/fields");
    Step();
    const Ref<FieldsRig> rig = Scenes::Get().FindFirst<FieldsRig>();
    const Ref<GoodsFieldStation> station = Scenes::Get().FindFirst<GoodsFieldStation>();
    ASSERT_TRUE(RunUntil([&] { return station->IsResourceReady(); }, 10));
    station->OnStationActionStart();
    ASSERT_TRUE(RunUntil([&] { return rig->Served() >= 12; }, 90));
    // Twelve sheaves were reaped: three loads were carried, and no more were served.
    Run(10);
    // The ten extra seconds would show a thirteenth being served; with the empty rack this
    // accounts for every sheaf.
    EXPECT_EQ(rig->Served(), 12);
    EXPECT_EQ(station->ResourceAvailableAtWarehouse(), 0);
}

} // namespace
} // namespace Testing
