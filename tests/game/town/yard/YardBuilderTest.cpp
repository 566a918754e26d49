#include "engine/content/Codec.h"
#include "engine/physics/Volume.h"
#include "engine/spline/Spline.h"
#include "game/town/railway/RailwayLineStation.h"
#include "game/trains/core/TownTrainV2.h"
#include "game/trains/core/TrainStation.h"
#include "game/trains/core/TrainStationZone.h"
#include "game/trains/core/TrainWagon.h"
#include "support/GameTest.h"

namespace Testing {
namespace {

using namespace Tovak;

class YardBuilder : public TownTest {
protected:
    // Era 1's ladder on its side: the platforms are driven southward, and the line northward.
    Ref<GameObject> SpawnYard(const std::string& outTrunk = "[[0, -240], [270, -240]]") {
        return Spawn("yard:\n  out: " + outTrunk + R"(
  in: [[270, 240], [0, 240]]
  zones:
    - {name: Zone, id: GS_9, at: [0, 0], heading: 180, stations: 3, goods: true, template: templates/town/goods-zone,
       with: {service: Service_Goods_3, after: Service_Goods_3, economy: eras/1/zones/G1, currency: Wheat,
              field: {name: Field, template: eras/1/goods/wheat-field}}}
  lines: [{stops: [[300, 100], [240, -100]]}]
)");
    }

    static void ExpectAt(const Vec3& point, float x, float z) {
        EXPECT_LT(glm::distance(point, Vec3(x, 0, z)), 0.1f) << point.x << ", " << point.z;
    }
};

TEST_F(YardBuilder, ATurnedZoneStillMeetsTheTrunks) {
    const Ref<TrainStation> first = SpawnYard()->Find("Zone/Station0")->GetComponent<TrainStation>();
    const Spline& reception = *first->GetSpline();
    EXPECT_EQ(first->UniqueId(), "GS_9_1");
    ExpectAt(reception.Evaluate(0).Position, 190, 240);
    ExpectAt(reception.Evaluate(first->StationPoint()).Position, 26, 77);
    ExpectAt(reception.Evaluate(first->TrainExitPercentage()).Position, 170, -240);
}

TEST_F(YardBuilder, StopsComeInDrivingOrderOnTheSideWhereTheyWereWritten) {
    const Ref<GameObject> line = SpawnYard()->Find("RS_1");
    const Vec3 first = line->Find("Substation0")->Position();
    const Vec3 second = line->Find("Substation1")->Position();
    EXPECT_NEAR(first.z, -100, 0.1);
    EXPECT_LT(first.x, 270);
    EXPECT_NEAR(second.z, 100, 0.1);
    EXPECT_GT(second.x, 270);
}

TEST_F(YardBuilder, AShortTrunkIsRefused) {
    EXPECT_THAT([&] { SpawnYard("[[0, -240], [200, -240]]"); },
                ::testing::ThrowsMessage<DataError>(::testing::HasSubstr("a trunk of at least 255 units")));
}

} // namespace
} // namespace Testing

namespace Testing {
namespace {

// A yard of one passenger zone, far from the town, whose trains the test sends round its line.
class YardMerge : public TownTest {
protected:
    YardMerge() {
        Yard = Spawn(R"(
at: [0, 0, 6000]
yard:
  in: [[-280, 270], [-280, 0]]
  out: [[280, 0], [280, 270]]
  zones:
    - {name: Zone, id: TS_9, at: [0, 0], stations: 3, template: templates/town/passenger-zone,
       with: {service: Service_Passenger_2, economy: eras/1/zones/P2}}
  lines: [{stops: [[0, 280]]}]
)");
        Zone = Yard->Find("Zone")->GetComponent<TrainStationZone>();
        Zone->Build();
        for (const Ref<IStation>& station : Zone->Stations())
            station->SetAvailabilityState(IBAvailabilityState::HIDDEN);
        Zone->Initialize();
    }

    Ref<TrainStation> Station(int index) const {
        return Yard->Find("Zone/Station" + std::to_string(index))->GetComponent<TrainStation>();
    }

    Ref<TownTrainV2> BuildTrain(int station, float speed) {
        const Ref<TownTrainV2> train = Spawn("template: templates/town/passenger-train")->GetComponent<TownTrainV2>();
        Station(station)->SetAvailabilityState(IBAvailabilityState::AVAILABLE);
        Station(station)->AssignedTrain = train;
        Station(station)->BuildSpline(false);
        train->MaxSpeed = train->MaxSpeedFromSecondaryUpgrades = speed;
        return train;
    }

    void Depart(int station) {
        const auto document = std::make_shared<TrainDocument>();
        document->RailwayLineStation = Yard->Find("RS_1")->GetComponent<RailwayLineStation>();
        Station(station)->AssignService(document, {});
        Station(station)->BeginService(document, {Yard, [this, station] { ++Runs.at(station); }});
    }

    // Whether any pieces of the two trains, each about 13 long and 8 wide, touch.
    static bool Touch(TownTrainV2& one, TownTrainV2& other) {
        const auto body = [](const Ref<TrainWagon>& piece) {
            return Volume::Box(piece->Object().Position(), piece->Object().Rotation(), {8, 6, 13});
        };
        for (const Ref<TrainWagon>& a : one.GetMovementConfig().TrainPieces)
            for (const Ref<TrainWagon>& b : other.GetMovementConfig().TrainPieces)
                if (body(a).Overlaps(body(b)))
                    return true;
        return false;
    }

    Ref<GameObject> Yard;
    Ref<TrainStationZone> Zone;
    std::array<int, 3> Runs{};
};

// The outer platforms lie alike, so trains that leave them together meet where they merge.
TEST_F(YardMerge, TrainsThatLeaveTogetherTakeTurnsWhereTheirPlatformsMerge) {
    for (const float speed : {80.0f, 222.0f}) {
        SCOPED_TRACE(speed);
        const Ref<TownTrainV2> left = BuildTrain(0, speed);
        const Ref<TownTrainV2> right = BuildTrain(2, speed);
        Runs = {};
        Run(1);
        Depart(0);
        Depart(2);
        bool wasHeld = false;
        for (int frame = 0; frame < 3000 && (Runs[0] == 0 || Runs[2] == 0); ++frame) {
            Step();
            ASSERT_FALSE(Touch(*left, *right)) << "frame " << frame;
            wasHeld |= left->IsForceStopped() || right->IsForceStopped();
        }
        EXPECT_TRUE(wasHeld);
        EXPECT_EQ(Runs[0], 1);
        EXPECT_EQ(Runs[2], 1);
        left->Object().SetActive(false);
        right->Object().SetActive(false);
    }
}

} // namespace
} // namespace Testing
