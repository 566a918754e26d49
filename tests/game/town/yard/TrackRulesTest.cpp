// The rules of docs/towns.md, measured on the objects of every era's scene.

#include "engine/content/Codec.h"
#include "engine/physics/Collider.h"
#include "engine/spline/Spline.h"
#include "game/town/railway/RailwayLineStation.h"
#include "game/town/upgrades/IBSecondaryUpgradeListSO.h"
#include "game/town/upgrades/IBUpgradeManager.h"
#include "game/trains/core/TownTrainV2.h"
#include "game/trains/core/TrainStation.h"
#include "game/trains/substations/TrainSubStation.h"
#include "support/GameTest.h"

namespace Testing {
namespace {

using namespace Tovak;

// A line states no exit of its own here, so trains are taken to leave it at this fraction of its
// length: a line of 1000 units jumps at 995.
constexpr double k_LineJump = 0.995;
constexpr double k_Deceleration = 200;
constexpr double k_Stride = 4;
// Splines no further apart than this count as one shared track, not as two neighbours.
constexpr float k_SameTrack = 0.1f;
constexpr double k_LongestSwitch = 80; // tracks that part or join are close for no longer than this

// A spline, with places on it given as distances from its start.
struct Route {
    std::string Id;
    Curve Path;
    double Stop = 0;
    // The head changes to another spline here. Touches searches no further, so triggers beyond it
    // do not count as met.
    double Jump = 0;

    SplineSample At(double distance) const { return Path.Evaluate(distance / Path.Length()); }
    // A point off the track gets the distance of the nearest place on it, so use GapTo where it
    // matters how far off it lies.
    double DistanceOf(const Vec3& point) const { return Path.Project(point).Percent * Path.Length(); }
    float GapTo(const Vec3& point) const { return glm::distance(Path.Project(point).Position, point); }
};

class TrackRules : public TownTest {
protected:
    void ForEveryEra(const std::function<void()>& check) {
        const std::vector<std::string> scenes = Scenes::Get().ListedScenes();
        // Entry 0 is skipped and the index serves as the era's number. The scene must be switched
        // and the town entered before measuring, because the routes are read from the objects then
        // loaded.
        for (int era = 1; era < std::ssize(scenes); ++era) {
            SCOPED_TRACE(scenes[era]);
            TovakSDK::ScreenManager->SwitchScene(era);
            EnterTown();
            MeasureTrain();
            CollectRoutes();
            check();
        }
    }

    static std::vector<Volume> Triggers(std::initializer_list<std::string_view> layers) {
        std::vector<Volume> volumes;
        // Inactive colliders count too, so a trigger that is switched off for the moment still has
        // to obey the rules.
        for (const Ref<Collider>& collider : Scenes::Get().FindAll<Collider>(Inactive::Include))
            for (const std::string_view layer : layers)
                if (collider->Layer() == Decoding::Layer(layer))
                    volumes.push_back(collider->WorldVolume());
        return volumes;
    }

    // What lies between two distances ahead of a train's head.
    Volume Reach(const SplineSample& head, float from, float to) const {
        // Negative distances lie behind the head. With a length of 60 and a sensor of 40,
        // Reach(head, -60, 40) is a box 100 long, centred 10 behind the head: the whole train and
        // what it senses.
        return Volume::Box(head.Position + head.Forward * ((from + to) / 2), head.Rotation(), {Width, 10, to - from});
    }

    // Where the head is when the sensor first touches each of the triggers that it meets, in driving order.
    std::vector<double> Touches(const Route& route, const std::vector<Volume>& triggers, double from = 0) const {
        // A trigger gives at most one entry, its first touch, so the size of the result is the
        // number of triggers met. The head moves in steps of 1, which is also the precision. A
        // trigger already touched at the start is entered as that start. Sorting is needed because
        // the triggers come in scene order.
        std::vector<double> touches;
        for (const Volume& trigger : triggers) {
            for (double head = from; head < route.Jump; head += 1) {
                if (Reach(route.At(head), 0, Sensor).Overlaps(trigger)) {
                    touches.push_back(head);
                    break;
                }
            }
        }
        std::ranges::sort(touches);
        return touches;
    }

    // Where trains come onto a line.
    double Arrival(const Route& line) const { return line.DistanceOf(Receptions[0].At(Receptions[0].Jump).Position); }

    std::vector<Route> Receptions;
    std::vector<Route> Lines;
    // Copies of the receptions, followed by copies of the lines.
    std::vector<Route> Routes;
    float Length = 0;
    float Sensor = 0;
    float Width = 0;
    // Distances needed to stop: from the best speed upgrade on offer, and from that speed with the
    // largest boost on top.
    double UsualBraking = 0;
    double WorstBraking = 0;

private:
    void MeasureTrain() {
        // The sizes are read straight from world coordinates, which works because the train is
        // spawned without a place or heading, its head at the origin and facing +Z.
        const Ref<GameObject> train = Spawn("template: templates/town/passenger-train");
        for (const Ref<Collider>& collider : train->GetComponentsInChildren<Collider>()) {
            const Volume volume = collider->WorldVolume();
            // Reach is half the size. A collider centred at z = -20 with a reach of 6 ends 14
            // behind the head in front and 26 behind it at the rear.
            Sensor = std::max(Sensor, volume.Center().z + volume.Reach().z);
            Length = std::max(Length, volume.Reach().z - volume.Center().z);
            Width = std::max(Width, 2 * volume.Reach().x);
        }
        train->SetActive(false);

        double speed = 0;
        for (const auto& offer : Manager<IBUpgradeManager>()->IBSecondaryUpgradeListSO()->SecondaryUpgradeEntries)
            if (EnumName(offer.IBUpgrade).ends_with("_SPEED"))
                speed = std::max<double>(speed, offer.UpgradeValue);
        // Without a speed both braking distances would be 0, and the rules built on them would
        // demand next to nothing.
        ASSERT_GT(speed, 0);
        // Speed squared over twice the deceleration: a speed of 200 needs 40000 / 400 = 100 units.
        UsualBraking = speed * speed / (2 * k_Deceleration);
        // The distance grows with the square of the speed, so the multiplier is squared: a boost
        // of 1.5 would need 2.25 times the room.
        WorstBraking = UsualBraking * std::pow(TownTrainV2::MAX_TRAIN_SPEED_BOOST_MULTIPLIER, 2);
    }

    void CollectRoutes() {
        // The fixture lives through all eras of a test, so the routes of the era before must go
        // first.
        Receptions.clear();
        Lines.clear();
        for (const Ref<TrainStation>& station : Scenes::Get().FindAll<TrainStation>(Inactive::Include)) {
            const Curve& path = station->GetSpline()->WorldCurve();
            // The station gives its stop and exit as fractions of the spline; a Route wants
            // distances.
            Receptions.push_back({station->UniqueId(), path, station->StationPoint() * path.Length(),
                                  station->TrainExitPercentage() * path.Length()});
        }
        for (const Ref<RailwayLineStation>& line : Scenes::Get().FindAll<RailwayLineStation>()) {
            const Curve& path = line->GetSpline()->WorldCurve();
            Lines.push_back({line->UniqueId(), path, 0, k_LineJump * path.Length()});
        }
        ASSERT_FALSE(Receptions.empty() || Lines.empty());
        Routes = Receptions;
        Routes.insert(Routes.end(), Lines.begin(), Lines.end());
    }
};

TEST_F(TrackRules, AWholeTrainLiesOnBothSplinesAtEveryJump) {
    const auto expectShared = [&](const Route& from, const Route& to) {
        // Walks back from the jump over the length of the train. If a piece were off the other
        // spline there, it would shift sideways when the train changes over.
        for (double behind = 0; behind <= Length; behind += k_Stride) {
            const SplineSample piece = from.At(from.Jump - behind);
            const SplineSample landed = to.Path.Project(piece.Position);
            ASSERT_LT(glm::distance(piece.Position, landed.Position), k_SameTrack) << from.Id << " to " << to.Id;
            // Allows about 8 degrees between the directions, and rules out splines that share a
            // place but are driven opposite ways.
            ASSERT_GT(glm::dot(piece.Forward, landed.Forward), 0.99) << from.Id << " to " << to.Id;
        }
    };
    ForEveryEra([&] {
        for (const Route& reception : Receptions) {
            for (const Route& line : Lines) {
                EXPECT_FALSE(reception.Path.IsClosed() || line.Path.IsClosed());
                expectShared(reception, line);
                expectShared(line, reception);
                // With the check after the loop this gives the order on a reception: landing,
                // stop, jump.
                EXPECT_LT(reception.DistanceOf(line.At(line.Jump).Position), reception.Stop) << reception.Id;
            }
            EXPECT_LT(reception.Stop, reception.Jump) << reception.Id;
        }
    });
}

TEST_F(TrackRules, TracksKeepClearOfThemselvesAndOfEachOther) {
    ForEveryEra([&] {
        for (const Route& route : Routes) {
            // The second place starts a train and a sensor further on, since nearer places on the
            // same track are close by nature.
            for (double here = 0; here < route.Path.Length(); here += 4 * k_Stride)
                for (double there = here + Length + Sensor; there < route.Path.Length(); there += 4 * k_Stride)
                    ASSERT_GT(glm::distance(route.At(here).Position, route.At(there).Position), Sensor) << route.Id;

            // The route itself needs no exception: its gap to itself is about 0, which counts as
            // shared track.
            for (const Route& other : Routes) {
                double closeFor = 0;
                for (double here = 0; here < route.Path.Length(); here += k_Stride) {
                    const float gap = other.GapTo(route.At(here).Position);
                    // Adds up the unbroken stretch in which the tracks are neither one nor two
                    // widths apart, and starts again at 0 otherwise. At 4 a sample, 19 in a row
                    // make 76 and pass, while the 20th makes 80 and fails.
                    closeFor = gap > k_SameTrack && gap < 2 * Width ? closeFor + k_Stride : 0;
                    ASSERT_LT(closeFor, k_LongestSwitch) << route.Id << " runs beside " << other.Id << " at " << here;
                }
            }
        }
    });
}

TEST_F(TrackRules, AParkedTrainTouchesNoTriggerAndNoOtherTrack) {
    ForEveryEra([&] {
        const auto triggers = Triggers({"Junction", "TownSubStation", "ResourceLoadingArea", "ResourceCollectionZone"});
        for (const Route& reception : Receptions) {
            const SplineSample head = reception.At(reception.Stop);
            for (const Volume& trigger : triggers)
                EXPECT_FALSE(Reach(head, -Length, Sensor).Overlaps(trigger)) << reception.Id;
            // Drives a head along each other route up to its jump and looks whether its sensor
            // meets the parked train's body. The train's own route is left out, as it would of
            // course meet it.
            for (const Route& other : Routes)
                EXPECT_TRUE(other.Id == reception.Id || Touches(other, {Reach(head, -Length, 0)}).empty())
                    << other.Id << " runs into the train of " << reception.Id;
        }
    });
}

TEST_F(TrackRules, SubstationsLieOnTheirOwnLineInDrivingOrderAndOutnumberTheStations) {
    ForEveryEra([&] {
        std::size_t count = 0;
        for (const Ref<RailwayLineStation>& line : Scenes::Get().FindAll<RailwayLineStation>()) {
            // Starts anew for each line, and then holds the touch of the substation before.
            double previous = 0;
            for (const Ref<TrainSubStation>& substation : line->GetSubStations()) {
                SCOPED_TRACE(substation->UniqueId());
                const Volume trigger = substation->Object().GetComponent<Collider>()->WorldVolume();
                for (const Route& route : Routes) {
                    const std::vector<double> touches = Touches(route, {trigger});
                    ASSERT_EQ(touches.size(), route.Id == line->UniqueId() ? 1u : 0u) << route.Id;
                    // The exchange stores this touch and hands back the one before. With an
                    // arrival at 120 and touches at 300 and 450, the first is compared with 120
                    // and the second with 300.
                    if (!touches.empty())
                        EXPECT_GT(touches[0], std::max(std::exchange(previous, touches[0]), Arrival(route)));
                }
                ++count;
            }
        }
        EXPECT_GE(count, Receptions.size());
    });
}

TEST_F(TrackRules, AHeldTrainStopsBeforeItsJumpAndJunctionsLieApart) {
    ForEveryEra([&] {
        EXPECT_GE(Sensor, UsualBraking);
        const std::vector<Volume> junctions = Triggers({"Junction"});
        const Route& line = Lines[0];
        for (const Route& route : Routes) {
            SCOPED_TRACE(route.Id);
            const bool isLine = route.Id.starts_with("RS_");
            // Only places after the train has come onto the route matter. A reception is entered
            // from a line's jump, and the first line stands for all.
            const double arrival = isLine ? Arrival(route) : route.DistanceOf(line.At(line.Jump).Position);
            const std::vector<double> touches = Touches(route, junctions, arrival);
            ASSERT_FALSE(touches.empty());
            // A train held as its sensor enters the last junction must still come to rest before
            // it would change splines.
            EXPECT_GT(route.Jump - touches.back(), WorstBraking);
            EXPECT_GT(touches.front() - arrival, Length + WorstBraking);
            // With a length of 60, a sensor of 40 and a worst braking distance of 100, touches at
            // 300 and 520 pass, and touches at 300 and 480 do not.
            for (std::size_t i = 1; i < touches.size(); ++i)
                EXPECT_GE(touches[i] - touches[i - 1], Length + Sensor + WorstBraking) << "at " << touches[i];
        }
    });
}

// Where a track comes onto another that it had parted from, a box must hold the trains of one back before they touch
// those of the other, and until they are on one track.
TEST_F(TrackRules, EveryMergeLiesInAJunction) {
    // The wide distance between parted and joined keeps tracks that only drift apart a little, say
    // to 12, and come back from counting as a merge.
    constexpr float k_Parted = 14;
    constexpr float k_Touching = 10;
    constexpr float k_Joined = 1;
    ForEveryEra([&] {
        const std::vector<Volume> junctions = Triggers({"Junction"});
        const auto isInAJunction = [&](const Vec3& place) {
            const Volume point = Volume::Sphere(place + Vec3(0, 2, 0), 0.1f);
            return std::ranges::any_of(junctions, [&](const Volume& box) { return box.Overlaps(point); });
        };
        int merges = 0;
        for (const Route& route : Routes) {
            for (const Route& other : Routes) {
                if (other.Id == route.Id)
                    continue;
                bool hasParted = false;
                double touching = 0;
                for (double here = 0; here < route.Path.Length(); here += 1) {
                    const Vec3 place = route.At(here).Position;
                    const SplineSample there = other.Path.Project(place);
                    const float gap = glm::distance(place, there.Position);
                    const double onOther = there.Percent * other.Path.Length();
                    // Remembers the last place where trains would still pass clear. If the gap is
                    // 11 at 210, below 10 from 211 on and below 1 at 240, the merge is at 240, and
                    // both 240 and 205 must lie in a junction.
                    if (gap > k_Touching)
                        touching = here;
                    if (gap > k_Parted) {
                        hasParted = true;
                    } else if (hasParted && gap < k_Joined) {
                        // Reset before the test for the ends, so that one meeting is handled once
                        // whichever way it goes.
                        hasParted = false;
                        if (onOther < Length || onOther > other.Path.Length() - Length)
                            continue; // a spline that begins or ends here
                        ++merges;
                        EXPECT_TRUE(isInAJunction(place)) << route.Id << " joins " << other.Id << " at " << here;
                        EXPECT_TRUE(isInAJunction(route.At(touching - 5).Position))
                            << route.Id << " is not held before it touches " << other.Id << " at " << touching;
                    }
                }
            }
        }
        // Guards against a pass in which no merge was found and so nothing was checked.
        EXPECT_GT(merges, 0);
    });
}

TEST_F(TrackRules, EachGoodsTrainLoadsOnceOnItsOwnTrackAndWellBeforeTheJunction) {
    ForEveryEra([&] {
        const std::vector<Volume> loading = Triggers({"ResourceLoadingArea", "ResourceCollectionZone"});
        std::size_t goodsRoutes = 0;
        for (const Route& route : Routes) {
            SCOPED_TRACE(route.Id);
            const std::vector<double> touches = Touches(route, loading);
            ASSERT_EQ(touches.size(), route.Id.starts_with("GS_") ? 1u : 0u);
            if (touches.empty())
                continue;
            ++goodsRoutes;
            EXPECT_GT(touches[0], route.Stop);
            // Searching from the stop leaves out junctions touched on the way in. If there is none
            // after it, at(0) throws and the test fails.
            EXPECT_GT(Touches(route, Triggers({"Junction"}), route.Stop).at(0) - touches[0], Sensor + WorstBraking);
        }
        // A loading trigger that no route meets goes unnoticed in the loop, but still adds to this
        // count.
        EXPECT_EQ(loading.size(), goodsRoutes);
    });
}

} // namespace
} // namespace Testing
