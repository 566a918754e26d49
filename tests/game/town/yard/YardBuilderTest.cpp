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
    Ref<GameObject> SpawnYard(const std::string& outTrunk = "[[0, -240], [270, -240]]",
                              const std::string& trains = "") {
        return Spawn("yard:\n  out: " + outTrunk + trains + R"(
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

// Laid for trains too fast for their sensor, or too fast for the room that a goods train has after loading.
TEST_F(YardBuilder, TrainsThatTheTrackDoesNotSuitAreRefused) {
    using ::testing::HasSubstr;
    EXPECT_THAT([&] { SpawnYard("[[0, -240], [270, -240]]", "\n  topSpeed: 150"); },
                ::testing::ThrowsMessage<DataError>(HasSubstr("at least the 56 units that a train needs to stop")));
    EXPECT_THAT([&] { SpawnYard("[[0, -240], [270, -240]]", "\n  topSpeed: 200\n  sensorReach: 100"); },
                ::testing::ThrowsMessage<DataError>(
                    ::testing::AllOf(HasSubstr("the yard's junctions: "), HasSubstr("GS_9_1 is loaded"))));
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

#include "game/town/yard/YardPlan.h"

namespace Testing {
namespace {

// Two tracks, driven along +Z: a straight one, and one that comes onto it from the side.
class YardJunctions : public ::testing::Test {
protected:
    YardJunctions() {
        const auto track = [](std::string id, std::vector<Vec3> points) {
            const Curve path({.Points = std::move(points), .Radius = 60});
            return YardPlan::Track{.Id = std::move(id), .Path = path, .Jump = path.Length() - 20};
        };
        Tracks = {track("Straight", {{0, 0, -500}, {0, 0, 500}}),
                  track("Joining", {{80, 0, -500}, {80, 0, -200}, {0, 0, -60}, {0, 0, 500}})};
        Boxes = YardPlan::JunctionsAtMerges(Tracks, Trains);
    }

    // How far along a track a train's sensor first reaches into the box.
    double Entry(std::size_t track = 0) const {
        const Curve& path = Tracks.at(track).Path;
        for (double here = 0; here < path.Length(); here += 1)
            if (Boxes.at(0).Contains(path.Evaluate(here / path.Length()).Position, 2.5f))
                return here;
        ADD_FAILURE() << Tracks[track].Id << " misses the box";
        return 0;
    }

    std::vector<std::string> Faults() const { return YardPlan::JunctionFaults(Tracks, Boxes, Trains); }

    YardPlan::Trains Trains;
    std::vector<YardPlan::Track> Tracks;
    std::vector<YardPlan::Box> Boxes;
};

TEST_F(YardJunctions, OneBoxCoversTheMergeFromBeforeTheTracksTouch) {
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_THAT(Faults(), ::testing::IsEmpty());
    // Where the box begins, the joining track is still further from the other than trains are wide.
    const Curve& joining = Tracks[1].Path;
    const Vec3 entry = joining.Evaluate(Entry(1) / joining.Length()).Position;
    EXPECT_GT(glm::distance(Tracks[0].Path.Project(entry).Position, entry), 8);
    // It ends where the tracks have become one.
    EXPECT_TRUE(Boxes[0].Contains({0, 0, -54}));
    EXPECT_FALSE(Boxes[0].Contains({0, 0, -30}));
}

TEST_F(YardJunctions, EveryBreachOfTheRulesIsRefused) {
    using ::testing::Contains;
    using ::testing::HasSubstr;
    const double entry = Entry();
    const std::vector<YardPlan::Box> laid = Boxes;

    Boxes.clear();
    EXPECT_THAT(Faults(), Contains(HasSubstr("Joining merges with Straight at [")));
    EXPECT_THAT(Faults(), Contains(HasSubstr("no junction covers the merge from")));

    // A second box where a train held by the first would still be braking.
    Boxes = laid;
    YardPlan::Box later = laid[0];
    later.Center.z += 150;
    Boxes.push_back(later);
    EXPECT_THAT(Faults(), Contains(HasSubstr("on Straight the junctions at [0, ")));
    EXPECT_THAT(Faults(), Contains(HasSubstr("apart, less than 246")));

    Boxes = laid;
    const auto refusedWith = [&](auto change, const std::string& fault) {
        std::vector<YardPlan::Track> kept = Tracks;
        change(Tracks[0]);
        EXPECT_THAT(Faults(), Contains(HasSubstr(fault)));
        Tracks = kept;
        EXPECT_THAT(Faults(), ::testing::IsEmpty());
    };
    // Its sensor reaches 40 ahead of where the head stands.
    refusedWith([&](YardPlan::Track& track) { track.Stop = entry - 30; },
                "the parked train of Straight reaches into the junction");
    refusedWith([&](YardPlan::Track& track) { track.Loading = entry - 100; }, "before the junction at [0, ");
    refusedWith([&](YardPlan::Track& track) { track.Loading = entry - 100; }, "where 164 are needed");
    // Held as its sensor enters, with its head 40 behind, it brakes for 124.
    refusedWith([&](YardPlan::Track& track) { track.Jump = entry + 60; }, "cannot stop before its jump");
    refusedWith([&](YardPlan::Track& track) { track.Jump = entry - 10; }, "cannot stop before its jump");
}

} // namespace
} // namespace Testing
