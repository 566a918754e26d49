// What an era's scenery places by hand must stand clear of the track, built or not: scatters keep clear by themselves.
// And in a grown town nothing that stands still reaches onto a track, a platform or a road.

#include "engine/physics/Collider.h"
#include "engine/render/Drawable.h"
#include "engine/render/GroundShape.h"
#include "engine/render/Mesh.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineMesh.h"
#include "game/town/ambience/TrafficLane.h"
#include "game/town/railway/RailwayLineStation.h"
#include "game/trains/core/TrainStation.h"
#include "game/trains/core/TrainWagon.h"
#include "playtest/GrownTown.h"
#include "support/Eras.h"
#include "support/GameTest.h"

#include <fmt/format.h>

#include <array>

namespace Testing {
namespace {

using namespace Tovak;

constexpr float k_HalfGauge = 5; // a carriage is about 8 wide, and its sleepers a little more
// World units between neighbouring samples. Circles of radius 5 set 2 apart still reach 4.9 to
// each side midway between their centres, so the strip along a track has no real gaps.
constexpr double k_Stride = 2;

// The plan of one placed model: the hull of all its corners, seen from above, in the world.
struct Footprint {
    std::string Where;
    std::vector<Vec2> Hull;
    // The model's origin in plan, which need not be the centre of its hull. `Reach` is the
    // distance from here to the farthest hull corner, so that circle holds the whole hull.
    Vec2 Middle{0};
    float Reach = 0;

    bool Covers(const Vec3& point) const {
        const Vec2 place(point.x, point.z);
        // The circle is a cheap first test that loses nothing: a point within the half gauge of
        // the hull is also within `Reach` plus the half gauge of the middle. With a reach of 3, a
        // point 9 away is dropped without looking at the polygon. Heights play no part.
        return glm::distance(place, Middle) < Reach + k_HalfGauge && DistanceToPolygon(Hull, place) < k_HalfGauge;
    }
};

// Builds the convex hull as two chains over the sorted points, one from left to right and one
// back. Corners that do not turn left are popped, so repeated points and points along a straight
// edge drop out. The corners (0,0), (0,2), (1,1), (2,0), (2,2) give (0,0), (2,0), (2,2), (0,2). It
// needs at least one point, and a single one gives an empty hull.
std::vector<Vec2> HullOf(std::vector<Vec2> points) {
    std::ranges::sort(points, [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    const auto turnsLeft = [](Vec2 a, Vec2 b, Vec2 c) {
        return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) > 0;
    };
    std::vector<Vec2> hull;
    for (int pass = 0; pass < 2; ++pass) {
        // The second chain may pop back only to here, or it would eat into the first.
        const std::size_t start = hull.size();
        for (const Vec2& point : points) {
            while (hull.size() >= start + 2 && !turnsLeft(hull[hull.size() - 2], hull.back(), point))
                hull.pop_back();
            hull.push_back(point);
        }
        // The last point of each chain is the first of the other, and would otherwise appear
        // twice.
        hull.pop_back();
        std::ranges::reverse(points);
    }
    return hull;
}

class SceneryClearance : public TownTest {
protected:
    // Gives one footprint for each opaque draw item of the objects named "Thing", inactive ones
    // included. An object drawn in several pieces thus yields several footprints, each with its
    // own hull.
    static std::vector<Footprint> PlacedThings() {
        std::vector<Footprint> things;
        for (const Ref<Drawable>& drawable : Scenes::Get().FindAll<Drawable>(Inactive::Include)) {
            if (drawable->Object().Name() != "Thing")
                continue;
            for (const DrawItem& item : drawable->Items()) {
                if (item.Style.Pass != DrawPass::Opaque)
                    continue;
                std::vector<Vec2> corners;
                for (const Vertex& vertex : item.Mesh->Vertices) {
                    const Vec4 place = item.Instance.Matrix * Vec4(vertex.Position, 1);
                    corners.emplace_back(place.x, place.z);
                }
                // The fourth column of the matrix is its translation, so this is where the model's
                // own origin lies in the world.
                const Vec3 origin = item.Instance.Matrix[3];
                Footprint thing{fmt::format("{} at {:.0f}, {:.0f}", drawable->Object().Path(), origin.x, origin.z),
                                HullOf(std::move(corners))};
                thing.Middle = {origin.x, origin.z};
                for (const Vec2& corner : thing.Hull)
                    thing.Reach = std::max(thing.Reach, glm::distance(corner, thing.Middle));
                things.push_back(std::move(thing));
            }
        }
        return things;
    }

    // The pointers lead into curves that the scene's splines own. They must not be kept across a
    // change of scene, which is why the test asks again for each era.
    static std::vector<std::pair<std::string, const Curve*>> Tracks() {
        std::vector<std::pair<std::string, const Curve*>> tracks;
        for (const Ref<TrainStation>& station : Scenes::Get().FindAll<TrainStation>(Inactive::Include))
            tracks.emplace_back(station->UniqueId(), &station->GetSpline()->WorldCurve());
        for (const Ref<RailwayLineStation>& line : Scenes::Get().FindAll<RailwayLineStation>(Inactive::Include))
            tracks.emplace_back(line->UniqueId(), &line->GetSpline()->WorldCurve());
        return tracks;
    }
};

TEST_F(SceneryClearance, NothingPlacedByHandStandsOnTheTrackOfAnyEra) {
    const std::vector<std::string> scenes = Scenes::Get().ListedScenes();
    // Scene 0 is left out, so the index doubles as the number of the era.
    for (int era = 1; era < std::ssize(scenes); ++era) {
        SCOPED_TRACE(scenes[era]);
        TovakSDK::ScreenManager->SwitchScene(era);
        EnterTown();
        const std::vector<Footprint> things = PlacedThings();
        // Without this, a renamed object would leave nothing to check and the test would pass.
        EXPECT_GT(things.size(), 20u);
        // Keyed by the thing, and `try_emplace` keeps the first point found, so a boulder along
        // many samples is listed once.
        std::map<std::string, std::string> onTrack;
        for (const auto& [id, path] : Tracks()) {
            ASSERT_GT(path->Length(), 0);
            // `Evaluate` takes a share of the length. A track 5 long is sampled at 0, 2 and 4,
            // that is at 0, 0.4 and 0.8.
            for (double along = 0; along < path->Length(); along += k_Stride) {
                const Vec3 point = path->Evaluate(along / path->Length()).Position;
                for (const Footprint& thing : things)
                    if (thing.Covers(point))
                        onTrack.try_emplace(thing.Where, fmt::format("{} at {:.0f}, {:.0f}", id, point.x, point.z));
            }
        }
        EXPECT_THAT(onTrack, ::testing::IsEmpty());
    }
}

// A place on the ground that must stay clear, as far as `Reach` round it, from just above the ground to a train's roof.
// A platform belongs to its zone, whose own building may meet it.
struct Clearway {
    Vec3 Place;
    float Reach;
    std::string What;
    // Null for tracks and roads, which excuse nobody. The object belongs to the scene, not to this
    // struct.
    const GameObject* Zone = nullptr;
};

// Side of the squares into which `StandingOnClearways` sorts the clearways. It affects the speed
// and not the result, since the search is widened by the largest reach.
constexpr float k_Cell = 8;
// Left unchecked at both ends of a road, so a road of 120 or less is not checked at all.
constexpr double k_RoadEnds = 60;
constexpr float k_Headroom = 10;      // a train's roof, and a little more
constexpr float k_GroundLevel = 0.5f; // what lies lower is painted on the ground, as fields and paths are

// The part of a triangle between the ground and a train's roof, seen from above; empty when it lies wholly above or
// below.
std::vector<Vec2> PlanBetweenGroundAndRoof(std::array<Vec3, 3> corners) {
    // Clips the triangle twice, first to what is above the ground level and then to what is below
    // the roof; each cut walks the edges in order, so the outline stays in order too. A wall with
    // corners at heights 0, 0 and 2 loses its lowest quarter: the edge from (4,0,0) to (0,2,0) is
    // cut at a share of 0.25, at (3,0.5,0). Seen from above, an upright wall shrinks to a line.
    std::vector<Vec3> polygon(corners.begin(), corners.end());
    for (const auto& [height, keepsBelow] : {std::pair{k_GroundLevel, false}, {k_Headroom, true}}) {
        std::vector<Vec3> kept;
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const Vec3& from = polygon[i];
            const Vec3& to = polygon[(i + 1) % polygon.size()];
            const auto isKept = [&](const Vec3& point) { return keepsBelow ? point.y <= height : point.y >= height; };
            if (isKept(from))
                kept.push_back(from);
            // The two ends lie on different sides of the cut, so their heights differ and the
            // division is never by zero.
            if (isKept(from) != isKept(to))
                kept.push_back(glm::mix(from, to, (height - from.y) / (to.y - from.y)));
        }
        polygon = std::move(kept);
    }
    std::vector<Vec2> plan;
    for (const Vec3& point : polygon)
        plan.emplace_back(point.x, point.z);
    return plan;
}

// Climbs from the object itself through its parents, so a root counts as within itself. A null
// root gives false at once.
bool IsWithin(const GameObject& object, const GameObject* root) {
    for (const GameObject* each = &object; root && each; each = each->Parent().Get())
        if (each == root)
            return true;
    return false;
}

// The parameter is the era. The constructor grows the town and restarts the game, so every test
// body begins in the finished town.
class GrownSceneryClearance : public GameTest, public ::testing::WithParamInterface<int> {
protected:
    GrownSceneryClearance() {
        Step();
        Playtest::SkipToEra(GetParam());
        EnterTown();
        Playtest::GrowTown();
        RestartGame();
    }

    // Every track at its gauge, every platform where it stands, and the middle of every road.
    static std::vector<Clearway> Clearways() {
        std::vector<Clearway> clearways;
        const auto along = [&clearways](const Curve& path, float reach, const std::string& what) {
            for (double distance = 0; distance < path.Length(); distance += k_Stride)
                clearways.push_back({path.Evaluate(distance / path.Length()).Position, reach, what});
        };
        for (const Ref<TrainStation>& station : Scenes::Get().FindAll<TrainStation>(Inactive::Include)) {
            // Track samples carry no zone: a building may meet its own platform, but not its own
            // track.
            along(station->GetSpline()->WorldCurve(), k_HalfGauge, station->UniqueId());
            const Ref<GameObject> platform = station->Object().Find("Stop/Platform");
            if (!platform)
                continue;
            for (const Ref<Drawable>& drawable : platform->GetComponentsInChildren<Drawable>(Inactive::Include))
                for (const DrawItem& item : drawable->Items()) {
                    std::vector<Vec2> corners;
                    for (const Vertex& vertex : item.Mesh->Vertices) {
                        const Vec4 place = item.Instance.Matrix * Vec4(vertex.Position, 1);
                        corners.emplace_back(place.x, place.z);
                    }
                    const std::vector<Vec2> hull = HullOf(std::move(corners));
                    // The hull is in plan, so its `y` is the world's `z`.
                    Vec2 low = hull.front(), high = hull.front();
                    for (const Vec2& corner : hull)
                        low = glm::min(low, corner), high = glm::max(high, corner);
                    // Fills the platform with a grid and keeps the points inside the hull. Bounds
                    // from (10,20) to (14,26) give three columns of four points before that test.
                    for (float x = low.x; x <= high.x; x += k_Stride)
                        for (float z = low.y; z <= high.y; z += k_Stride)
                            if (DistanceToPolygon(hull, {x, z}) <= 0)
                                clearways.push_back({{x, 0, z},
                                                     1,
                                                     "the platform of " + station->UniqueId(),
                                                     station->Object().Parent().Get()});
                }
        }
        for (const Ref<RailwayLineStation>& line : Scenes::Get().FindAll<RailwayLineStation>(Inactive::Include))
            along(line->GetSpline()->WorldCurve(), k_HalfGauge, line->UniqueId());
        // A road comes and goes out of sight, into a tunnel or behind a hill, where its traffic appears.
        for (const Ref<TrafficLane>& lane : Scenes::Get().FindAll<TrafficLane>(Inactive::Include))
            if (const Ref<Spline> road = lane->Object().GetComponent<Spline>()) {
                const Curve& path = road->WorldCurve();
                // A road 200 long is sampled from 60 to 138.
                for (double distance = k_RoadEnds; distance < path.Length() - k_RoadEnds; distance += k_Stride)
                    clearways.push_back({path.Evaluate(distance / path.Length()).Position, k_HalfGauge,
                                         "the road " + lane->Object().Path()});
            }
        return clearways;
    }

    // What stands still and is not a part of a track, a platform or a road: each model of it that reaches a clearway,
    // and where. A model counts whether or not it is drawn as static; only the trains and the traffic move over them.
    static std::map<std::string, std::string> StandingOnClearways() {
        // Sorts the clearways into square cells, then takes each standing model triangle by
        // triangle, cuts it to the height of a train and measures only against clearways in nearby
        // cells. Working by triangles lets an arch or a crown above the roof pass, where a hull of
        // the whole model would not. The cells point into this vector, so it must stay unchanged
        // while they are in use.
        const std::vector<Clearway> clearways = Clearways();
        const auto cellOf = [](float x, float z) {
            // Rounds down rather than towards zero: -3 belongs to cell -1, while a plain cast
            // would put it into cell 0.
            return std::pair(static_cast<int>(std::floor(x / k_Cell)), static_cast<int>(std::floor(z / k_Cell)));
        };
        std::map<std::pair<int, int>, std::vector<const Clearway*>> cells;
        float widest = 0;
        for (const Clearway& clearway : clearways) {
            cells[cellOf(clearway.Place.x, clearway.Place.z)].push_back(&clearway);
            widest = std::max(widest, clearway.Reach);
        }

        std::map<std::string, std::string> found;
        // Inactive objects are not looked at here, although `Clearways` includes inactive tracks
        // and roads.
        for (const Ref<Drawable>& drawable : Scenes::Get().FindAll<Drawable>()) {
            // A bridge carries what crosses it.
            const GameObject& object = drawable->Object();
            // Stations, wagons and lanes are sought among the parents as well, so their parts are
            // skipped with them. "Bridge" is compared with the object's own name, so something
            // hung under a bridge is still checked.
            if (!drawable->IsEnabled() || dynamic_cast<const SplineMesh*>(drawable.Get()) ||
                object.GetComponentInParent<TrainStation>() || object.Name() == "Bridge" ||
                object.GetComponentInParent<TrainWagon>() || object.GetComponentInParent<TrafficLane>())
                continue;
            // Glass stands as well as what is opaque; paint, water and shadows lie on the ground.
            for (const DrawItem& item : drawable->Items()) {
                if (item.Style.Pass != DrawPass::Opaque && item.Style.Pass != DrawPass::Blended)
                    continue;
                std::vector<Vec3> places;
                places.reserve(item.Mesh->Vertices.size());
                // Triangles share vertices, so each is moved into the world once, before the
                // indices are followed.
                for (const Vertex& vertex : item.Mesh->Vertices)
                    places.emplace_back(item.Instance.Matrix * Vec4(vertex.Position, 1));
                const std::vector<std::uint32_t>& corners = item.Mesh->Indices;
                for (std::size_t first = 0; first + 2 < corners.size(); first += 3) {
                    const std::vector<Vec2> plan = PlanBetweenGroundAndRoof(
                        {places[corners[first]], places[corners[first + 1]], places[corners[first + 2]]});
                    // Besides saving work, this guards `front` below, which needs at least one
                    // point.
                    if (plan.empty())
                        continue;
                    Vec2 low = plan.front(), high = plan.front();
                    for (const Vec2& point : plan)
                        low = glm::min(low, point), high = glm::max(high, point);
                    // Widening by the largest reach finds clearways whose centre lies in another
                    // cell. A plan from x = 3 to 10 with a reach of 5 spans -2 to 15, which is
                    // cells -1 to 1.
                    const auto [lowX, lowZ] = cellOf(low.x - widest, low.y - widest);
                    const auto [highX, highZ] = cellOf(high.x + widest, high.y + widest);
                    for (int x = lowX; x <= highX; ++x)
                        for (int z = lowZ; z <= highZ; ++z) {
                            const auto cell = cells.find({x, z});
                            if (cell == cells.end())
                                continue;
                            for (const Clearway* clearway : cell->second) {
                                // Each clearway is measured by its own reach, since the widened
                                // search also brings up those with a smaller one.
                                if (DistanceToPolygon(plan, {clearway->Place.x, clearway->Place.z}) >=
                                        clearway->Reach ||
                                    IsWithin(object, clearway->Zone))
                                    continue;
                                const Vec3 origin = item.Instance.Matrix[3];
                                // The key is the model and not the triangle, so a model is
                                // reported once, with the first clearway it was found on.
                                found.try_emplace(
                                    fmt::format("{} at {:.0f}, {:.0f}", object.Path(), origin.x, origin.z),
                                    fmt::format("{} at {:.0f}, {:.0f}", clearway->What, clearway->Place.x,
                                                clearway->Place.z));
                            }
                        }
                }
            }
        }
        return found;
    }
};

TEST_P(GrownSceneryClearance, NothingStandsOnATrackAPlatformOrARoad) {
    // With no clearways the check below would pass without testing anything, so their number is
    // checked first.
    ASSERT_GT(Clearways().size(), 5000u);
    EXPECT_THAT(StandingOnClearways(), ::testing::IsEmpty());
}

// The check itself finds a boulder set down on a platform, across a track or in a road, whether or not it is static.
class GrownSceneryCheck : public GrownSceneryClearance {};

TEST_P(GrownSceneryCheck, FindsABoulderOnAPlatformATrackOrARoad) {
    const Ref<TrainStation> station = Scenes::Get().FindAll<TrainStation>().front();
    const Ref<GameObject> platform = station->Object().Find("Stop/Platform");
    // Stops the test here, because the platform's position is read next.
    ASSERT_TRUE(platform && platform->IsActive());
    const Ref<TrafficLane> lane = Scenes::Get().FindAll<TrafficLane>().front();
    // Half way along a road lies outside the stretches that `k_RoadEnds` leaves out, provided the
    // road is longer than 120.
    const std::vector<std::pair<std::string, Vec3>> places{
        {"a platform", platform->Position()},
        {"a track", station->GetSpline()->WorldCurve().Evaluate(0.5).Position},
        {"a road", lane->Object().GetComponent<Spline>()->WorldCurve().Evaluate(0.5).Position},
    };
    for (const auto& [what, place] : places)
        for (const bool isStatic : {true, false}) {
            SCOPED_TRACE(fmt::format("{} on {}", isStatic ? "a static boulder" : "a boulder", what));
            // Doubled braces come out as single ones. The height is written as 0, so the boulder
            // stands on the ground whatever height the place has.
            const Ref<GameObject> boulder =
                Spawn(fmt::format("{{name: Boulder, at: [{}, 0, {}], model: {{model: props/boulders, static: {}}}}}",
                                  place.x, place.z, isStatic));
            const std::map<std::string, std::string> found = StandingOnClearways();
            // Other finds do not matter here; the boulder is known by its name within the path
            // that begins each key.
            EXPECT_TRUE(std::ranges::any_of(found, [](const auto& entry) {
                return entry.first.find("Boulder") != std::string::npos;
            })) << ::testing::PrintToString(found);
            // A boulder left standing would be found again in the next round and hide a miss
            // there.
            boulder->DestroyNow();
        }
}

// One era is enough to try the check itself. The suite has its own name, so the clearance test is
// not repeated for it.
INSTANTIATE_TEST_SUITE_P(, GrownSceneryCheck, ::testing::Values(2),
                         [](const auto& info) { return fmt::format("Era{}", info.param); });

// The clearance test runs once for each listed era, and the era appears in the test's name.
INSTANTIATE_TEST_SUITE_P(, GrownSceneryClearance, ::testing::ValuesIn(ListedEras()),
                         [](const auto& info) { return fmt::format("Era{}", info.param); });

} // namespace
} // namespace Testing
