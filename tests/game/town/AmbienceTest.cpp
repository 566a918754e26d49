/*
 * Runs a small town through game time and checks its cars, then the roofs of separate blocks of
 * houses. The fixture spawns one road with a lane each way, starts the traffic and keeps the
 * outward lane, and the lane tests alternate Run with a look at the active cars. The roof tests
 * call the randomizer directly and let no time pass.
 */
#include "game/town/ambience/RoofRandomizer.h"
#include "game/town/ambience/TrafficLane.h"
#include "game/town/ambience/TrafficManager.h"
#include "game/trains/junctions/TrainJunctionManager.h"
#include "platform/Log.h"
#include "support/TestWorld.h"

namespace Testing {
namespace {

using namespace Tovak;

class AmbienceTest : public TestWorld {
protected:
    AmbienceTest() {
        // The outward lane covers 100 units in 10 seconds, so a car moves 10 units a second. Equal
        // minimum and maximum fix each burst at two cars, which the counts in the tests rely on.
        Town = Spawn(R"(
children:
  - name: Road
    template: templates/town/road
    with: {points: [[0, 0, 0], [100, 0, 0]], back: [[100, 0, 0], [0, 0, 0]], seconds: 10, pause: 5}
    overrides:
      Out: {components: {TrafficLane: {MinCarsPerBurst: 2, MaxCarsPerBurst: 2}, ITrafficObstacle: {m_TrafficLane: .}}}
      Back: {components: {ITrafficObstacle: {m_TrafficLane: .}}}
  - {template: templates/town/traffic, with: {lanes: [Road/Out, Road/Back]}}
)");
        Town->GetComponentInChildren<TrafficManager>()->OnAwake();
        Lane = Town->Find("Road/Out")->GetComponent<TrafficLane>();
    }

    Ref<GameObject> Town;
    Ref<TrafficLane> Lane;
};

TEST_F(AmbienceTest, ALaneSendsABurstPausesAndSendsTheNext) {
    Run(5);
    ASSERT_EQ(Lane->ActiveCars().size(), 2u);
    // Keeps the car's object reachable after the car has left the lane's list.
    const Ref<GameObject> leader = Lane->ActiveCars()[0].CarObject;
    EXPECT_NEAR(leader->Position().x, 50, 1);
    Run(6);
    // At 11 seconds both cars have arrived. The 5 second pause keeps the lane empty at 14.5
    // seconds, and by 16.5 the next pair is out.
    EXPECT_TRUE(Lane->ActiveCars().empty());
    EXPECT_FALSE(leader->IsActive());
    Run(3.5);
    EXPECT_TRUE(Lane->ActiveCars().empty());
    Run(2);
    EXPECT_EQ(Lane->ActiveCars().size(), 2u);
}

TEST_F(AmbienceTest, TheJunctionManagerHaltsALaneUntilItIsFirst) {
    const Ref<TrainJunctionManager> manager = Town->AddComponent<TrainJunctionManager>();
    const Ref<IJunctionUser> other = Town->Find("Road/Back")->GetComponent<IJunctionUser>();
    Run(1);
    // The order of these two calls matters: the other user comes first, so the lane is second and
    // stands still until that user is removed.
    manager->AddUserToQueue(TrainJunctionName::JUNCTION_2, other);
    manager->AddUserToQueue(TrainJunctionName::JUNCTION_2, Lane->GetComponent<IJunctionUser>());
    const float heldAt = Lane->ActiveCars().at(0).SplinePosition;
    Run(1);
    EXPECT_EQ(Lane->ActiveCars().at(0).SplinePosition, heldAt);
    manager->RemoveUserFromQueue(TrainJunctionName::JUNCTION_2, other);
    Run(1);
    EXPECT_GT(Lane->ActiveCars().at(0).SplinePosition, heldAt);
}

TEST_F(AmbienceTest, RoofsAreRedrawnExceptOnHousesThatShowSeveral) {
    const Ref<GameObject> block = Spawn(R"(
components:
  RoofRandomizer: {domePercentage: -5, flatRoofPercentage: 0, gableRoofPercentage: 0, secondStoreyPercentage: 150}
children:
  - {name: Plain, active: false, children: [{name: Dome}, {name: SecondStorey, active: false}]}
  - {name: Grand, children: [{name: Dome}, {name: FlatRoof}, {name: SecondStorey, active: false}]}
)");
    const Ref<RoofRandomizer> randomizer = block->GetComponent<RoofRandomizer>();
    randomizer->RandomizeAllRoofs();
    // Shares held to the range 0 to 100 give 0 + 0 + 0 + 100 here, so a second storey is the only
    // roof that can be drawn.
    EXPECT_EQ(randomizer->GetTotalPercentage(), 100);
    // Only Plain counts, although it is inactive itself. Grand shows a dome and a flat roof at
    // once, so it keeps both.
    EXPECT_EQ(randomizer->GetLastProcessedCount(), 1);
    EXPECT_FALSE(block->Find("Plain/Dome")->IsActive());
    EXPECT_TRUE(block->Find("Plain/SecondStorey")->IsActive());
    EXPECT_TRUE(block->Find("Grand/Dome")->IsActive());
}

TEST_F(AmbienceTest, RoofsWithoutAnyShareStayAndEachHouseIsNamedInOneWarning) {
    const Ref<GameObject> block = Spawn(R"(
components:
  RoofRandomizer: {domePercentage: 0, flatRoofPercentage: 0, gableRoofPercentage: 0, secondStoreyPercentage: 0}
children:
  - {name: Left, children: [{name: Dome}, {name: FlatRoof, active: false}]}
  - {name: Right, children: [{name: GableRoof}]}
)");
    std::vector<std::string> warnings;
    // Declared after the vector it writes to, so it is destroyed first.
    const Platform::Log::Listener listener([&warnings](Platform::Log::Level level, std::string_view line) {
        if (level == Platform::Log::Level::Warning)
            warnings.emplace_back(line);
    });
    block->GetComponent<RoofRandomizer>()->RandomizeAllRoofs();

    EXPECT_EQ(block->GetComponent<RoofRandomizer>()->GetLastProcessedCount(), 0);
    EXPECT_TRUE(block->Find("Left/Dome")->IsActive());
    EXPECT_FALSE(block->Find("Left/FlatRoof")->IsActive());
    EXPECT_TRUE(block->Find("Right/GableRoof")->IsActive());
    ASSERT_EQ(warnings.size(), 1U);
    EXPECT_THAT(warnings[0], ::testing::HasSubstr("Roof Randomizer: Processed 0 houses with warnings:\n"
                                                  "All percentages are 0% for Left. Skipping.\n"
                                                  "All percentages are 0% for Right. Skipping."));
}

} // namespace
} // namespace Testing
