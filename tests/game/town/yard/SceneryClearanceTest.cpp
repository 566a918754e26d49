// What an era's scenery places by hand must stand clear of the track, built or not: scatters keep clear by themselves.

#include "engine/physics/Collider.h"
#include "engine/render/Drawable.h"
#include "engine/render/GroundShape.h"
#include "engine/render/Mesh.h"
#include "engine/spline/Spline.h"
#include "game/town/railway/RailwayLineStation.h"
#include "game/trains/core/TrainStation.h"
#include "support/GameTest.h"

#include <fmt/format.h>

namespace Testing {
namespace {

using namespace Tovak;

constexpr float k_HalfGauge = 5; // a carriage is about 8 wide, and its sleepers a little more
constexpr double k_Stride = 2;

// The plan of one placed model: the hull of all its corners, seen from above, in the world.
struct Footprint {
    std::string Where;
    std::vector<Vec2> Hull;
    Vec2 Middle{0};
    float Reach = 0;

    bool Covers(const Vec3& point) const {
        const Vec2 place(point.x, point.z);
        return glm::distance(place, Middle) < Reach + k_HalfGauge && DistanceToPolygon(Hull, place) < k_HalfGauge;
    }
};

std::vector<Vec2> HullOf(std::vector<Vec2> points) {
    std::ranges::sort(points, [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    const auto turnsLeft = [](Vec2 a, Vec2 b, Vec2 c) {
        return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) > 0;
    };
    std::vector<Vec2> hull;
    for (int pass = 0; pass < 2; ++pass) {
        const std::size_t start = hull.size();
        for (const Vec2& point : points) {
            while (hull.size() >= start + 2 && !turnsLeft(hull[hull.size() - 2], hull.back(), point))
                hull.pop_back();
            hull.push_back(point);
        }
        hull.pop_back();
        std::ranges::reverse(points);
    }
    return hull;
}

class SceneryClearance : public TownTest {
protected:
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
    for (int era = 1; era < std::ssize(scenes); ++era) {
        SCOPED_TRACE(scenes[era]);
        TovakSDK::ScreenManager->SwitchScene(era);
        EnterTown();
        const std::vector<Footprint> things = PlacedThings();
        EXPECT_GT(things.size(), 20u);
        std::map<std::string, std::string> onTrack;
        for (const auto& [id, path] : Tracks()) {
            ASSERT_GT(path->Length(), 0);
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

} // namespace
} // namespace Testing
