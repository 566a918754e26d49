/*
 * Checks meshes extruded along a spline: which stretch of it is shown, which way triangles face
 * and where repeated pieces fall. The first test goes through the SplineMesh component, which
 * follows its object's Spline; the others call Extrude directly with a Curve and a loaded style.
 */
#include "engine/spline/SplineMesh.h"

#include "engine/content/Content.h"
#include "engine/spline/Extrusion.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineStyle.h"
#include "support/TestWorld.h"

#include <set>

using namespace Engine;

namespace {

using SplineMeshTest = Testing::TestWorld;

TEST_F(SplineMeshTest, ShowsOnlyTheClipRangeWhichMayBeEmptyOrOvershoot) {
    const auto object = Spawn(R"(
name: Line
at: [50, 0, 0]
components:
  Spline: {points: [[0, 0, 0], [200, 0, 0]]}
  SplineMesh: {style: path}
)");
    const auto mesh = object->GetComponent<SplineMesh>();
    const auto expectShown = [&](double from, double to, float left, float right) {
        mesh->SetClipRange(from, to);
        EXPECT_NEAR(mesh->WorldBounds().Min.x, left, 1e-3);
        EXPECT_NEAR(mesh->WorldBounds().Max.x, right, 1e-3);
    };
    // The line runs from 50 to 250 in the world, so a quarter of it is 50 long.
    expectShown(0.25, 0.5, 100, 150);
    expectShown(-0.1, 1.1, 50, 250);
    EXPECT_EQ(mesh->ClipTo(), 1.1);

    // Items() comes first, so that the revision read belongs to the mesh of the present points.
    const std::uint32_t revision = (mesh->Items(), mesh->Revision());
    object->GetComponent<Spline>()->SetPoint(1, {400, 0, 0});
    // World 400 is 350 in the object's own space, in which the mesh is measured.
    EXPECT_NEAR(mesh->Items().front().Mesh->Measure().Max.x, 350, 1e-3);
    EXPECT_NE(mesh->Revision(), revision);

    for (const auto& [from, to] : {std::pair(0.5, 0.5), {0.7, 0.2}, {1.0, 1.3}}) {
        mesh->SetClipRange(from, to);
        EXPECT_TRUE(mesh->Items().empty());
    }
}

TEST_F(SplineMeshTest, EveryStyleFacesOutward) {
    const Curve curve(
        {.Points = {{0, 0, 0}, {200, 0, 0}, {200, 10, 200}, {400, 0, 300}}, .Radius = 60, .Radii = {{2, 0}}});
    for (const auto& [name, definition] : Content::Get().Require("splines").Entries()) {
        const Mesh mesh = Extrude(curve, *Content::Get().Load<SplineStyle>(name));
        ASSERT_GT(mesh.TriangleCount(), 0) << name;
        for (std::size_t i = 0; i < mesh.Indices.size(); i += 3) {
            const auto corner = [&](std::size_t k) { return mesh.Vertices.at(mesh.Indices[i + k]); };
            const Vec3 front =
                glm::cross(corner(1).Position - corner(0).Position, corner(2).Position - corner(0).Position);
            // The winding must agree with the stored normal; a triangle without area gives 0 and
            // fails too.
            ASSERT_GT(glm::dot(front, corner(0).Normal), 0) << name;
        }
    }
}

TEST_F(SplineMeshTest, TracksThatShareAStraightShareTheirSleepers) {
    AddFile("splines/sleepers.yaml", "pieces: [{tile: [8, 2], spacing: 4.2}]");
    const auto edgesOnTrunk = [](std::vector<Vec3> points) {
        std::set<int> edges;
        const Curve curve({.Points = std::move(points), .Radius = 50});
        // Both curves are straight here, as the second one's bend ends at x = 70. Whole tenths
        // absorb rounding noise.
        for (const Vertex& vertex : Extrude(curve, *Content::Get().Load<SplineStyle>("sleepers")).Vertices)
            if (vertex.Position.x > 110 && vertex.Position.x < 190)
                edges.insert(RoundToInt(vertex.Position.x * 10));
        return edges;
    };
    const std::set<int> direct = edgesOnTrunk({{1.3f, 0, 0}, {200, 0, 0}});
    // About 19 sleepers with two edges each; without this, two empty sets would pass as equal.
    EXPECT_GT(direct.size(), 30u);
    // By x = 110 this curve has run some 37 further than the other, so sleepers counted from each
    // start would not line up.
    EXPECT_EQ(direct, edgesOnTrunk({{20, 0, 77}, {20, 0, 0}, {333, 0, 0}}));
}

} // namespace
