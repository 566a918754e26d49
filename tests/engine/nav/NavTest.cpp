/*
 * Builds small navigation meshes, in code or from YAML, and checks the ways, steps, raycasts and
 * agents that use them. Tests add a mesh to the shared NavSystem and then query it; the agent test
 * does so through a surface component instead. Expected numbers follow from the yard's size less a
 * walker's radius of 0.5: the walkable ground ends near x = 19.5 and z = 11.5, and begins about
 * 2.5 from the pillar's middle. Tolerances of 0.3 leave room for the mesh's cells.
 */
#include "engine/content/Content.h"
#include "engine/nav/NavAgent.h"
#include "support/TestWorld.h"

using namespace Engine;

namespace {

using Floor = NavMeshData::Floor;

// Corners run from the lowest x and z round by way of the highest x, the second number of a Vec2
// being z here. Box({0, 0}, {4, 4}) gives (-2, -2), (2, -2), (2, 2), (-2, 2).
std::vector<Vec2> Box(Vec2 center, Vec2 size) {
    const Vec2 half = size / 2.0f;
    return {center - half, center + Vec2(half.x, -half.y), center + half, center + Vec2(-half.x, half.y)};
}

// A yard of 40 by 24 with a pillar of 4 by 4 in its middle, and an island of 6 by 6 that no way reaches.
std::unique_ptr<NavMeshData> Yard() {
    // The island spans x from 37 to 43 and the yard ends at 20, so a gap of 17 lies between them.
    return NavMeshData::Build({{0, Box({0, 0}, {40, 24})}, {0, Box({40, 0}, {6, 6})}}, {Box({0, 0}, {4, 4})});
}

// The margin widens the pillar on its four sides. The tests pass 0.25, so a point counts as inside
// when both x and z are less than 2.25 from the middle.
bool IsInPillar(const Vec3& point, float margin) {
    return std::abs(point.x) < 2 + margin && std::abs(point.z) < 2 + margin;
}

// Compares x and z but not height, since a point on the mesh may differ a little from the ground's
// height.
bool IsOnMesh(const NavSystem& system, const Vec3& point) {
    const auto ground = system.NearestPoint(point, 0.1f);
    return ground && glm::distance(Vec2(ground->x, ground->z), Vec2(point.x, point.z)) < 0.02f;
}

class NavTest : public Testing::TestWorld {
protected:
    NavSystem& System() { return NavSystem::Get(); }
};

TEST_F(NavTest, AWayGoesRoundAnObstacleAndKeepsTheRadiusFromIt) {
    const auto yard = Yard();
    System().Add(*yard);
    const NavPath path = System().FindPath({-10, 0, 0}, {10, 0, 0});
    ASSERT_TRUE(path.Complete);
    ASSERT_GE(path.Corners.size(), 3u);
    EXPECT_LT(glm::distance(path.Corners.front(), Vec3(-10, 0, 0)), 0.05f);
    EXPECT_LT(glm::distance(path.Corners.back(), Vec3(10, 0, 0)), 0.05f);
    // The straight line is 20 long. Round corners 2.5 from the middle the way is 7.9 + 5 + 7.9 =
    // 20.8, while hugging the bare pillar at 2 would give 20.49 and fail. The upper bound of 24
    // catches needless detours.
    EXPECT_GT(path.Length(path.Corners.front()), 20.5f);
    EXPECT_LT(path.Length(path.Corners.front()), 24);

    // No leg cuts through the pillar, nor comes nearer to it than the walker's radius, less a cell.
    for (std::size_t i = 1; i < path.Corners.size(); ++i)
        for (float t = 0; t <= 1; t += 0.05f)
            EXPECT_FALSE(IsInPillar(Lerp(path.Corners[i - 1], path.Corners[i], t), 0.25f)) << i << " " << t;
}

TEST_F(NavTest, AWayToAnIslandStopsNearestToItAndIsIncomplete) {
    const auto yard = Yard();
    System().Add(*yard);
    const NavPath path = System().FindPath({-10, 0, 0}, {40, 0, 0});
    ASSERT_FALSE(path.IsEmpty());
    EXPECT_FALSE(path.Complete);
    const Vec3 end = path.Corners.back();
    // The yard's edge at 20 less the radius of 0.5 is the ground nearest to the island.
    EXPECT_NEAR(end.x, 19.5f, 0.3f);
    EXPECT_NEAR(end.z, 0, 0.3f);

    // From the island itself, the island is all there is.
    EXPECT_TRUE(System().FindPath({39, 0, 0}, {41, 0, 1}).Complete);
    // Off every mesh there is no way at all.
    EXPECT_TRUE(System().FindPath({0, 0, 100}, {10, 0, 0}).IsEmpty());
}

TEST_F(NavTest, AStepSlidesAlongWallsAndNeverLeavesTheMesh) {
    const auto yard = Yard();
    System().Add(*yard);

    // The straight line meets the edge after 4.5 of its 15 across, at about z = 1.5. The rest of
    // the step may go along the wall, but not through it.
    const Vec3 slid = System().Step({15, 0, 0}, {30, 0, 5});
    EXPECT_NEAR(slid.x, 19.5f, 0.3f);
    EXPECT_GT(slid.z, 0.5f);

    // Pushed against the pillar's face, a walker stays at the face.
    Vec3 atPillar{-6, 0, 0};
    // Forty steps of 0.2 would carry a free walker from -6 to 2, right into the pillar. Since each
    // step starts where the last one ended, small slips through the face would add up and show.
    for (int i = 0; i < 40; ++i)
        atPillar = System().Step(atPillar, atPillar + Vec3(0.2f, 0, 0));
    EXPECT_NEAR(atPillar.x, -2.5f, 0.3f);
    EXPECT_NEAR(atPillar.z, 0, 0.3f);

    // A walker pushed about at random stays on the ground.
    Vec3 at{-10, 0, 0};
    std::uint32_t seed = 7;
    for (int i = 0; i < 300; ++i) {
        // Unsigned arithmetic wraps round, so the fixed seed gives the same directions on each run
        // and a failure can be repeated by its step number.
        seed = seed * 1664525u + 1013904223u;
        const float angle = static_cast<float>(seed % 360);
        at = System().Step(at, at + 3.0f * Vec3(std::cos(glm::radians(angle)), 0, std::sin(glm::radians(angle))));
        // These assert rather than expect, because later steps start from this point and would
        // mean nothing once it is off the ground.
        ASSERT_TRUE(IsOnMesh(System(), at)) << i;
        ASSERT_FALSE(IsInPillar(at, 0.25f)) << i;
        ASSERT_LT(std::abs(at.x), 20);
        ASSERT_LT(std::abs(at.z), 12);
    }

    // Off every mesh nothing moves.
    EXPECT_EQ(System().Step({0, 0, 100}, {5, 0, 100}), Vec3(0, 0, 100));
}

TEST_F(NavTest, ARaycastStopsAtTheFirstEdge) {
    const auto yard = Yard();
    System().Add(*yard);
    const auto hit = System().Raycast({-10, 0, 0}, {10, 0, 0});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->x, -2.5f, 0.3f);
    // Nothing is returned when the line is clear: at z = 5 it passes the pillar, whose edge lies
    // at 2.5.
    EXPECT_FALSE(System().Raycast({-10, 0, 5}, {10, 0, 5}));
    // A ray that starts off the mesh is stopped at its own start, which differs from the empty
    // result for a clear line.
    EXPECT_EQ(System().Raycast({0, 0, 100}, {5, 0, 100}), Vec3(0, 0, 100));
}

TEST_F(NavTest, HandlesNameTheirOwnMeshOnly) {
    const auto yard = Yard();
    const NavMeshHandle first = System().Add(*yard);
    EXPECT_TRUE(System().Contains(first));
    EXPECT_FALSE(System().Contains({}));

    System().Remove(first);
    EXPECT_FALSE(System().Contains(first));
    EXPECT_TRUE(System().IsEmpty());
    EXPECT_TRUE(System().FindPath({-10, 0, 0}, {10, 0, 0}).IsEmpty());
    EXPECT_FALSE(System().NearestPoint({-10, 0, 0}));
    // Removing a mesh twice, or by an empty handle, must do nothing.
    System().Remove(first);
    System().Remove({});

    const NavMeshHandle second = System().Add(*yard);
    // The old handle must not come to name the new mesh, or a late Remove by a former owner would
    // take away someone else's ground.
    EXPECT_NE(second, first);
    EXPECT_FALSE(System().Contains(first));
    System().Remove(first);
    EXPECT_TRUE(System().Contains(second));
    EXPECT_TRUE(System().FindPath({-10, 0, 0}, {10, 0, 0}).Complete);
}

TEST_F(NavTest, AMeshAtAnOffsetIsWalkedWhereItStandsAndOutlivesItsData) {
    auto yard = Yard();
    const Vec3 offset{100, 5, -50};
    System().Add(*yard, offset);
    // The data goes before the first query, so the system must not lean on it after Add.
    yard.reset();

    EXPECT_FALSE(System().NearestPoint({-10, 0, 0}));
    // Asked from 1 above the ground, the answer comes down to the ground's own height.
    const auto ground = System().NearestPoint(offset + Vec3(-10, 1, 0));
    ASSERT_TRUE(ground);
    EXPECT_LT(glm::distance(*ground, offset + Vec3(-10, 0, 0)), 0.05f);

    const NavPath path = System().FindPath(offset + Vec3(-10, 0, 0), offset + Vec3(10, 0, 0));
    ASSERT_TRUE(path.Complete);
    EXPECT_LT(glm::distance(path.Corners.back(), offset + Vec3(10, 0, 0)), 0.05f);
    for (const Vec3& corner : path.Corners) {
        EXPECT_NEAR(corner.y, offset.y, 0.1f);
        EXPECT_FALSE(IsInPillar(corner - offset, 0.25f));
    }
    EXPECT_NEAR(System().Step(offset, offset + Vec3(30, 0, 5)).x, offset.x + 19.5f, 0.3f);
}

TEST_F(NavTest, AnAgentWalksToItsDestinationAndStopsShortByItsStoppingDistance) {
    AddFile("nav/yard.yaml", R"(
        agent: {radius: 0.5}
        floors:
          - {points: [[-20, -12], [20, -12], [20, 12], [-20, 12]]}
        obstacles:
          - {box: {center: [0, 0], size: [4, 4]}})");
    const auto ground = Spawn("{name: Ground, at: [0, 0, 0], components: {NavMeshSurface: {data: yard}}}");
    const auto walker = Spawn("{name: Walker, at: [-10, 1.5, 0.2], components: {NavAgent: {speed: 4}}}");
    const Ref<NavAgent> agent = walker->GetComponent<NavAgent>();
    Step();
    ASSERT_TRUE(agent->IsOnNavMesh());
    EXPECT_NEAR(walker->Position().y, 0, 0.1f);

    agent->SetStoppingDistance(1);
    ASSERT_TRUE(agent->SetDestination({10, 0, 0}));
    // Setting a destination only asks for a way, which is found in the next step. Until then the
    // remaining distance is infinite, so code that waits for it to fall below the stopping
    // distance does not take the agent for arrived.
    EXPECT_TRUE(agent->PathPending());
    EXPECT_EQ(agent->RemainingDistance(), std::numeric_limits<float>::infinity());
    Step();
    EXPECT_FALSE(agent->PathPending());
    EXPECT_TRUE(agent->IsPathComplete());
    EXPECT_GT(agent->RemainingDistance(), 20);

    bool wentThroughPillar = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            wentThroughPillar |= IsInPillar(walker->Position(), 0.25f);
            // Being near enough is not the end, as the agent may still be moving then; the
            // distance of 1 is checked once it stands still.
            return agent->RemainingDistance() <= agent->StoppingDistance() && glm::length(agent->Velocity()) == 0;
        },
        20));
    EXPECT_FALSE(wentThroughPillar);
    EXPECT_NEAR(glm::distance(walker->Position(), Vec3(10, 0, 0)), 1, 0.1f);
    // It faces the way it went.
    EXPECT_GT(walker->Forward().x, 0.5f);

    // A stopped agent keeps its way and stands still.
    ASSERT_TRUE(agent->SetDestination({-10, 0, 0}));
    agent->SetStopped(true);
    const Vec3 before = walker->Position();
    Run(1);
    EXPECT_EQ(walker->Position(), before);
    EXPECT_TRUE(agent->HasPath());

    // Moved by hand, it slides along the yard's edge.
    agent->Move({0, 0, 30});
    // The yard's edge at 12 less the radius of 0.5. Moving by hand keeps the way, whereas a
    // successful warp drops it.
    EXPECT_NEAR(walker->Position().z, 11.5f, 0.3f);
    EXPECT_TRUE(agent->HasPath());
    EXPECT_FALSE(agent->Warp({0, 0, 100}));
    EXPECT_TRUE(agent->Warp({-15, 0, -5}));
    EXPECT_FALSE(agent->HasPath());

    // Its ground goes with the surface, and so does its way.
    ground->SetActive(false);
    EXPECT_TRUE(System().IsEmpty());
    EXPECT_FALSE(agent->IsOnNavMesh());
    EXPECT_FALSE(agent->SetDestination({10, 0, 0}));
    ground->SetActive(true);
    // The surface brings its ground back as it is switched on, so the agent can be sent off
    // without a step in between.
    EXPECT_TRUE(agent->SetDestination({10, 0, 0}));
}

TEST_F(NavTest, FaultyGroundIsRefusedWhenItLoads) {
    // In order: no floor, too few points, an outline that crosses itself at (2, 2), a box without
    // depth, two shapes for one floor, an obstacle that covers the whole floor, no cell size and
    // no agent height.
    const std::string faults[]{
        "floors: []",
        "floors: [{points: [[0, 0], [1, 0]]}]",
        "floors: [{points: [[0, 0], [4, 4], [4, 0], [0, 4]]}]",
        "floors: [{box: {center: [0, 0], size: [4, 0]}}]",
        "floors: [{box: {center: [0, 0], size: [4, 4]}, points: [[0, 0], [1, 0], [1, 1]]}]",
        "floors: [{box: {center: [0, 0], size: [4, 4]}}]\nobstacles: [{box: {center: [0, 0], size: [5, 5]}}]",
        "floors: [{box: {center: [0, 0], size: [4, 4]}}]\ncell: 0",
        "floors: [{box: {center: [0, 0], size: [4, 4]}}]\nagent: {height: 0}",
    };
    for (const std::string& fault : faults) {
        Restart();
        AddFile("nav/faulty.yaml", fault);
        EXPECT_THROW(Content::Get().Load<NavMeshData>("faulty"), DataError) << fault;
    }
    EXPECT_THROW(NavMeshData::Build({}, {}), DataError);

    // A floor in the shape of an L, given clockwise, is walked all the way round its bend.
    const auto bend =
        NavMeshData::Build({{0, {{0, 0}, {0, 10}, {10, 10}, {10, 8}, {2, 8}, {2, 0}}}}, {}, {.Radius = 0.25f});
    System().Add(*bend);
    // Both arms are 2 wide, and the straight line would cut across the gap between them, so the
    // way needs a corner near the inner bend at (2, 8).
    const NavPath path = System().FindPath({1, 0, 1}, {9, 0, 9});
    EXPECT_TRUE(path.Complete);
    EXPECT_GE(path.Corners.size(), 3u);
}

} // namespace
