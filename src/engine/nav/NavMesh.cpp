/*
 * Builds navigation meshes from flat outlines and answers questions about walking on them.
 * BuildMesh cuts the floors into triangles, lets Recast turn them into cells, regions and
 * polygons, and packs these into one Detour tile that is held by a shared pointer. NavSystem::Add
 * pairs that tile with an offset and a query of its own, so one mesh can stand in several places.
 * Lookups, paths, steps and raycasts pick the nearest instance through InstanceAt, work in the
 * mesh's own coordinates and add the offset to the points they find. A NavMeshSurface adds its
 * mesh when enabled and removes it when disabled.
 */
#include "engine/nav/NavMesh.h"

#include "engine/content/Fields.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <cfloat>

namespace Engine {

REGISTER_CLASS(NavMeshData);
REGISTER_CLASS(NavMeshSurface);

namespace {

// Detour's own limit (DT_VERTS_PER_POLYGON); dtCreateNavMeshData refuses polygons with more
// corners.
constexpr int k_MostCornersPerPolygon = 6;
constexpr int k_MostPolygonsOnAPath = 512;
// A search that uses up its nodes may end early with the best way so far, which FindPath then
// reports as not complete.
constexpr int k_MostSearchNodes = 4096;
// BuildMesh sets this flag on walkable polygons, and each instance's filter asks for it.
constexpr unsigned short k_Walkable = 1;

// A rectangle in the ground plane, as content may spell an outline.
struct Rectangle {
    Vec2 Center;
    Vec2 Size;

    void Describe(Fields& fields) {
        fields.Required("center", Center);
        fields.Required("size", Size);
        fields.Check(Size.x > 0 && Size.y > 0, "size", "two widths above 0");
    }

    // Counterclockwise from the lowest corner: a centre of (0, 0) and a size of (4, 2) give (-2,
    // -1), (2, -1), (2, 1), (-2, 1).
    std::vector<Vec2> Corners() const {
        const Vec2 half = Size / 2.0f;
        return {Center - half, Center + Vec2(half.x, -half.y), Center + half, Center + Vec2(-half.x, half.y)};
    }
};

bool IsSimpleOutline(const std::vector<Vec2>& points);

// Fills `points` from "points" or "box", whichever the content gives.
void DescribeOutline(Fields& fields, std::vector<Vec2>& points) {
    std::optional<Rectangle> box;
    fields("points", points);
    fields("box", box);
    if (!fields.IsReading())
        return;
    // This must be checked before the box fills the points, or each box would look like both.
    fields.Check(!(box && !points.empty()), "box", "either points or a box, not both");
    if (box)
        points = box->Corners();
    fields.Check(points.size() >= 3, "points", "at least three points, or a box");
    if (points.size() >= 3)
        fields.Check(IsSimpleOutline(points), "points", "an outline with an area that does not cross itself");
}

// Twice the signed area of the triangle: above 0 when c lies to the left of the line from a to b,
// 0 when all three are in line. (0, 0), (1, 0), (0, 1) give 1.
float Cross(const Vec2& a, const Vec2& b, const Vec2& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// The shoelace sum, with the last point joined to the first. It is positive for a counterclockwise
// outline: a unit square gives 1, and the same square reversed gives -1.
float SignedArea(const std::vector<Vec2>& points) {
    float twice = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2& a = points[i];
        const Vec2& b = points[(i + 1) % points.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice / 2;
}

// The triangle must be counterclockwise. A point on its border counts as inside.
bool IsInsideTriangle(const Vec2& p, const Vec2& a, const Vec2& b, const Vec2& c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Cuts a simple outline, turned either way, into triangles by clipping ears. Throws if it has no area or crosses
// itself.
std::vector<std::array<Vec2, 3>> Triangulate(std::vector<Vec2> points) {
    if (points.size() < 3)
        throw DataError(Platform::SourceLocation{}, "an outline needs at least three points");
    const float area = SignedArea(points);
    if (std::abs(area) < 1e-6f)
        throw DataError(Platform::SourceLocation{}, "an outline has no area");
    // From here on the outline is counterclockwise, so a positive turn means a corner that points
    // outwards.
    if (area < 0)
        std::ranges::reverse(points);

    std::vector<std::array<Vec2, 3>> triangles;
    // The tolerance grows with the outline, since the cross products it is compared with are areas
    // too: an area of 100 gives 0.0001.
    const float flat = 1e-6f * std::abs(area);
    // Each round takes out one point or throws, so the loop ends.
    while (points.size() > 3) {
        bool hasCut = false;
        for (std::size_t i = 0; i < points.size() && !hasCut; ++i) {
            const std::size_t before = (i + points.size() - 1) % points.size();
            const std::size_t after = (i + 1) % points.size();
            const Vec2 &a = points[before], &b = points[i], &c = points[after];
            const float turn = Cross(a, b, c);
            if (std::abs(turn) <= flat) {
                // A corner on a straight edge adds nothing.
                points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
                hasCut = true;
                continue;
            }
            // A corner that bends inwards cannot be an ear.
            if (turn < 0)
                continue;
            bool isEar = true;
            // Points that coincide with one of the ear's corners are passed over. They lie on its
            // border, which counts as inside, and would block the ear.
            for (std::size_t j = 0; j < points.size() && isEar; ++j)
                if (j != before && j != i && j != after && points[j] != a && points[j] != b && points[j] != c)
                    isEar = !IsInsideTriangle(points[j], a, b, c);
            if (!isEar)
                continue;
            // a, b and c refer into `points`, so the triangle has to be copied out before the
            // erase shifts them.
            triangles.push_back({a, b, c});
            points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
            hasCut = true;
        }
        // A simple polygon with more than three corners has at least two ears, so a round without
        // one means that the outline is not simple.
        if (!hasCut)
            throw DataError(Platform::SourceLocation{}, "an outline crosses itself");
    }
    // The last three points may be in line; they then add no triangle.
    if (std::abs(Cross(points[0], points[1], points[2])) > flat)
        triangles.push_back({points[0], points[1], points[2]});
    return triangles;
}

bool IsSimpleOutline(const std::vector<Vec2>& points) {
    try {
        // The triangles are thrown away; what counts is whether cutting them throws.
        Triangulate(points);
        return true;
    } catch (const DataError&) {
        return false;
    }
}

template <class T, void (*Free)(T*)>
struct Freed {
    // Recast and Detour objects must go back through their own free functions, not through delete.
    // A unique_ptr does not call this for null, so a failed allocation needs no extra care.
    void operator()(T* item) const { Free(item); }
};
template <class T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, Freed<T, Free>>;

Vec3 ToVec3(const float* v) {
    return {v[0], v[1], v[2]};
}

} // namespace

// One tile of Detour mesh, in the data's own coordinates.
struct NavMeshData::Built {
    Owned<dtNavMesh, dtFreeNavMesh> Mesh;
};

void NavAgentShape::Describe(Fields& fields) {
    fields("radius", Radius);
    fields("height", Height);
    fields("climb", Climb);
    fields.Check(Radius >= 0, "radius", "a radius of 0 or more");
    fields.Check(Height > 0, "height", "a height above 0");
    fields.Check(Climb >= 0, "climb", "a climb of 0 or more");
}

void NavMeshData::Floor::Describe(Fields& fields) {
    fields("height", Height);
    DescribeOutline(fields, Points);
}

void NavMeshData::Obstacle::Describe(Fields& fields) {
    DescribeOutline(fields, Points);
}

NavMeshData::NavMeshData() = default;
NavMeshData::~NavMeshData() = default;

void NavMeshData::Describe(Fields& fields) {
    fields("agent", m_Agent);
    fields("cell", m_Cell);
    fields.Required("floors", m_Floors);
    fields("obstacles", m_Obstacles);
    fields.Check(m_Cell >= 0.01f, "cell", "a size of 0.01 or more");
}

void NavMeshData::OnLoaded() {
    // The content holds outlines and settings but no mesh, so the mesh is built from them here.
    BuildMesh();
}

std::unique_ptr<NavMeshData> NavMeshData::Build(const std::vector<Floor>& floors,
                                                const std::vector<std::vector<Vec2>>& obstacles, AgentShape agent,
                                                float cell) {
    auto data = std::make_unique<NavMeshData>();
    data->m_Agent = agent;
    data->m_Cell = cell;
    data->m_Floors = floors;
    for (const auto& points : obstacles)
        data->m_Obstacles.push_back({points});
    data->BuildMesh();
    return data;
}

void NavMeshData::BuildMesh() {
    // This always throws. The code after each check relies on it, as it uses the pointers that
    // were just tested.
    const auto fail = [](std::string_view why) { throw DataError(Platform::SourceLocation{}, why); };
    // Build gets here without passing through Describe, so the cell is checked again before
    // lengths are divided by it.
    if (m_Cell < 0.01f)
        fail("the cell must be 0.01 or more");

    std::vector<float> vertices;
    std::vector<int> indices;
    Vec3 low(FLT_MAX);
    Vec3 high(-FLT_MAX);
    for (const Floor& floor : m_Floors) {
        for (const auto& triangle : Triangulate(floor.Points)) {
            for (const Vec2& corner : triangle) {
                // Corners are not shared between triangles: a square floor gives two triangles and
                // six vertices. The outline's y becomes z in the mesh.
                indices.push_back(static_cast<int>(vertices.size() / 3));
                vertices.insert(vertices.end(), {corner.x, floor.Height, corner.y});
                low = glm::min(low, Vec3(corner.x, floor.Height, corner.y));
                high = glm::max(high, Vec3(corner.x, floor.Height, corner.y));
            }
        }
    }
    if (indices.empty())
        fail("nothing can be walked on: there are no floors");

    rcConfig config{};
    config.cs = m_Cell;
    // A coarse cell widens the grid in the plane, but a step in height stays at 0.1 or less.
    config.ch = std::min(m_Cell, 0.1f);
    config.walkableSlopeAngle = 45;
    // Recast counts in cells, heights by ch and widths by cs. Height and radius round up and climb
    // rounds down, so rounding never lets a walker through where it would not fit. With a cell of
    // 0.25, a radius of 0.6 becomes 3 cells (0.75 units), a height of 1.85 becomes 19 and a climb
    // of 0.45 becomes 4.
    config.walkableHeight = std::max(1, CeilToInt(m_Agent.Height / config.ch));
    config.walkableClimb = FloorToInt(m_Agent.Climb / config.ch);
    config.walkableRadius = CeilToInt(m_Agent.Radius / config.cs);
    config.maxEdgeLen = ToInt<int>(12 / config.cs);
    config.maxSimplificationError = 1.3f;
    // Both areas are numbers of cells: a lone patch smaller than the first is dropped, and regions
    // smaller than the second are merged into neighbours where possible.
    config.minRegionArea = 4;
    config.mergeRegionArea = 400;
    config.maxVertsPerPoly = k_MostCornersPerPolygon;
    config.detailSampleDist = 6 * config.cs;
    config.detailSampleMaxError = config.ch;
    // The lowest floor lies on a boundary between cells, so that its ground is built at its own height.
    const Vec3 margin(2 * config.cs, 10 * config.ch, 2 * config.cs);
    const Vec3 boundsLow = low - margin;
    const Vec3 boundsHigh = high + margin + Vec3(0, m_Agent.Height, 0);
    std::copy_n(&boundsLow.x, 3, config.bmin);
    std::copy_n(&boundsHigh.x, 3, config.bmax);
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);

    rcContext context(false);
    const Owned<rcHeightfield, rcFreeHeightField> solid(rcAllocHeightfield());
    const int triangleCount = static_cast<int>(indices.size() / 3);
    // Floors are level, so their triangles are marked as walkable without a slope test.
    const std::vector<unsigned char> areas(static_cast<std::size_t>(triangleCount), RC_WALKABLE_AREA);
    if (!solid ||
        !rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin, config.bmax, config.cs,
                             config.ch) ||
        !rcRasterizeTriangles(&context, vertices.data(), static_cast<int>(vertices.size() / 3), indices.data(),
                              areas.data(), triangleCount, *solid, config.walkableClimb))
        fail("the floors could not be laid out");
    // Ground with too little headroom stops being walkable: for a height of 2, a floor at 0 is
    // lost wherever another lies above it at 1.5. The compact field copies these marks, so this
    // has to come before it is built.
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    const Owned<rcCompactHeightfield, rcFreeCompactHeightfield> compact(rcAllocCompactHeightfield());
    if (!compact || !rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *compact))
        fail("the floors could not be laid out");

    // Obstacles go before the erosion, so that walkers keep their radius from them as from the floors' edges.
    for (const Obstacle& obstacle : m_Obstacles) {
        // rcMarkConvexPolyArea takes convex shapes only, so an outline is marked triangle by
        // triangle.
        for (const auto& triangle : Triangulate(obstacle.Points)) {
            float corners[9];
            for (int i = 0; i < 3; ++i) {
                corners[3 * i] = triangle[i].x;
                // The height here has no effect, because the call is given its own range. That
                // range spans the whole grid, so an obstacle blocks all floors at its place,
                // whatever their height.
                corners[3 * i + 1] = 0;
                corners[3 * i + 2] = triangle[i].y;
            }
            rcMarkConvexPolyArea(&context, corners, 3, config.bmin[1], config.bmax[1], RC_NULL_AREA, *compact);
        }
    }
    // The order matters: regions grow from the distance field, which has to measure the ground
    // that erosion left. The border of 0 fits a mesh of a single tile, which has no neighbours to
    // join.
    if (!rcErodeWalkableArea(&context, config.walkableRadius, *compact) || !rcBuildDistanceField(&context, *compact) ||
        !rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea))
        fail("the floors could not be divided");

    const Owned<rcContourSet, rcFreeContourSet> contours(rcAllocContourSet());
    const Owned<rcPolyMesh, rcFreePolyMesh> polygons(rcAllocPolyMesh());
    const Owned<rcPolyMeshDetail, rcFreePolyMeshDetail> detail(rcAllocPolyMeshDetail());
    if (!contours || !polygons || !detail ||
        !rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours) ||
        !rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons) ||
        !rcBuildPolyMeshDetail(&context, *polygons, *compact, config.detailSampleDist, config.detailSampleMaxError,
                               *detail))
        fail("the floors could not be made into a mesh");
    if (polygons->npolys == 0)
        fail("nothing can be walked on: the obstacles and the walkers' radius leave no floor");
    // Recast leaves the flags at 0, and a polygon without flags passes no filter, so queries would
    // not find any ground.
    for (int i = 0; i < polygons->npolys; ++i)
        polygons->flags[i] = polygons->areas[i] == RC_WALKABLE_AREA ? k_Walkable : 0;
    // Ground is built on top of the cell that holds it, one cell above the floor.
    for (int i = 0; i < polygons->nverts; ++i) {
        unsigned short& height = polygons->verts[3 * i + 1];
        // The value is unsigned, and 0 less 1 would wrap round to 65535.
        height = height > 0 ? height - 1 : 0;
    }
    // The detail heights are in units and not in cells, so the same shift is one cell height here.
    // Both meshes have to move together, or their heights would disagree.
    for (int i = 0; i < detail->nverts; ++i)
        detail->verts[3 * i + 1] -= config.ch;

    dtNavMeshCreateParams params{};
    params.verts = polygons->verts;
    params.vertCount = polygons->nverts;
    params.polys = polygons->polys;
    params.polyAreas = polygons->areas;
    params.polyFlags = polygons->flags;
    params.polyCount = polygons->npolys;
    params.nvp = polygons->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // Unlike the Recast settings above, these three are in units.
    params.walkableHeight = m_Agent.Height;
    params.walkableRadius = m_Agent.Radius;
    params.walkableClimb = m_Agent.Climb;
    std::copy_n(polygons->bmin, 3, params.bmin);
    std::copy_n(polygons->bmax, 3, params.bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    // The tree lets a query find the polygons near a point without testing them one by one.
    params.buildBvTree = true;

    unsigned char* tile = nullptr;
    int tileSize = 0;
    if (!dtCreateNavMeshData(&params, &tile, &tileSize))
        fail("the mesh is too large: use fewer floors or a coarser cell");
    auto built = std::make_shared<Built>();
    built->Mesh.reset(dtAllocNavMesh());
    // With DT_TILE_FREE_DATA the mesh owns the tile once init succeeds. Until then the buffer is
    // still ours, so the failing branch frees it.
    if (!built->Mesh || dtStatusFailed(built->Mesh->init(tile, tileSize, DT_TILE_FREE_DATA))) {
        dtFree(tile);
        fail("the mesh could not be made");
    }
    // This comes last, so a build that throws leaves any earlier mesh in place. Instances that
    // were already added share the old one and keep it alive.
    m_Built = std::move(built);
}

// Includes the stretch from `from` to the first corner: from the origin over (3, 0, 0) to (3, 0,
// 4) it is 3 + 4 = 7. A way without corners has length 0.
float NavPath::Length(const Vec3& from) const {
    float length = 0;
    Vec3 at = from;
    for (const Vec3& corner : Corners) {
        length += glm::distance(at, corner);
        at = corner;
    }
    return length;
}

// One mesh as it was added: where it stands, and a query of its own.
struct NavSystem::Instance {
    NavMeshHandle Handle;
    Vec3 Offset;
    NavMeshData::AgentShape Agent;
    // The query points into this mesh without owning it. Members are destroyed in reverse order,
    // so Data has to stay declared before Query.
    std::shared_ptr<const NavMeshData::Built> Data;
    // Searches write to the query's nodes even from const methods, so a query serves one search at
    // a time.
    Owned<dtNavMeshQuery, dtFreeNavMeshQuery> Query;
    dtQueryFilter Filter;

    // The walkable point nearest `position`, in world space, and its polygon.
    struct Spot {
        dtPolyRef Polygon = 0;
        Vec3 Local;
    };

    // The reach is half the size of a box on each axis, not a radius. Detour also reports success
    // when the box holds no polygon, so the polygon itself is tested too.
    std::optional<Spot> Nearest(const Vec3& position, const Vec3& reach) const {
        const Vec3 local = position - Offset;
        Spot spot;
        if (dtStatusFailed(Query->findNearestPoly(&local.x, &reach.x, &Filter, &spot.Polygon, &spot.Local.x)) ||
            spot.Polygon == 0)
            return std::nullopt;
        return spot;
    }

    // The ground's height under `local` on `polygon`, or its own height when it is off that polygon.
    Vec3 OnGround(dtPolyRef polygon, Vec3 local) const {
        float height = 0;
        if (dtStatusSucceed(Query->getPolyHeight(polygon, &local.x, &height)))
            local.y = height;
        return local;
    }

    // A reach that takes in the whole mesh from `position`.
    Vec3 Anywhere(const Vec3& position) const {
        // The cast selects the public const getTile; the other overload is private to dtNavMesh.
        // Index 0 is the only tile that BuildMesh makes.
        const dtMeshTile* tile = static_cast<const dtNavMesh&>(*Data->Mesh).getTile(0);
        const Vec3 low = ToVec3(tile->header->bmin) + Offset;
        const Vec3 high = ToVec3(tile->header->bmax) + Offset;
        // On each axis the farther of the two bounds counts, with 1 to spare: for a mesh from 0 to
        // 10 and a position at 15, the reach is 15 + 1 = 16.
        return glm::max(glm::abs(position - low), glm::abs(position - high)) + Vec3(1);
    }
};

NavSystem::NavSystem() = default;
NavSystem::~NavSystem() = default;

NavMeshHandle NavSystem::Add(const NavMeshData& data, const Vec3& offset) {
    auto instance = std::make_unique<Instance>();
    // Ids count up and are not given out again, so a handle kept after Remove does not match a
    // mesh added later.
    instance->Handle.Id = ++m_LastId;
    instance->Offset = offset;
    instance->Agent = data.Agent();
    instance->Data = data.m_Built;
    instance->Query.reset(dtAllocNavMeshQuery());
    // A failure throws before the instance is listed, so the system stays as it was.
    if (!instance->Data || !instance->Query ||
        dtStatusFailed(instance->Query->init(instance->Data->Mesh.get(), k_MostSearchNodes)))
        throw std::runtime_error("A navigation mesh could not be added");
    instance->Filter.setIncludeFlags(k_Walkable);
    m_Instances.push_back(std::move(instance));
    return m_Instances.back()->Handle;
}

void NavSystem::Remove(NavMeshHandle handle) {
    std::erase_if(m_Instances, [&](const auto& instance) { return instance->Handle == handle; });
}

bool NavSystem::Contains(NavMeshHandle handle) const {
    return handle.IsValid() &&
           std::ranges::any_of(m_Instances, [&](const auto& instance) { return instance->Handle == handle; });
}

void NavSystem::RemoveAll() {
    m_Instances.clear();
}

bool NavSystem::IsEmpty() const {
    return m_Instances.empty();
}

struct NavSystem::Found {
    // Points into the list of instances, so it holds only until a mesh is removed.
    const Instance* In = nullptr;
    Instance::Spot At;
};

std::optional<NavSystem::Found> NavSystem::InstanceAt(const Vec3& position, float reach) const {
    std::optional<Found> best;
    float bestDistance = FLT_MAX;
    for (const auto& instance : m_Instances) {
        if (const auto spot = instance->Nearest(position, Vec3(reach))) {
            // Compared in world space, since each instance has coordinates of its own. At equal
            // distances the mesh that was added first wins.
            const float distance = glm::distance(spot->Local + instance->Offset, position);
            if (distance < bestDistance) {
                best = Found{instance.get(), *spot};
                bestDistance = distance;
            }
        }
    }
    return best;
}

std::optional<Vec3> NavSystem::NearestPoint(const Vec3& position, float reach) const {
    const std::optional<Found> found = InstanceAt(position, reach);
    if (!found)
        return std::nullopt;
    return found->At.Local + found->In->Offset;
}

NavPath NavSystem::FindPath(const Vec3& from, const Vec3& to) const {
    constexpr float k_StartReach = 2;
    NavPath path;
    const std::optional<Found> found = InstanceAt(from, k_StartReach);
    // This is the one case that gives no corners. The later failures give a single corner where
    // the walker stands, and callers can tell the two apart by IsEmpty.
    if (!found)
        return path;
    const Instance* instance = found->In;
    const Instance::Spot* start = &found->At;
    // The end is looked up on the start's mesh, so a way never leads from one mesh to another. If
    // nothing is near the destination, the second search takes in the whole mesh.
    auto end = instance->Nearest(to, Vec3(k_StartReach));
    if (!end)
        end = instance->Nearest(to, instance->Anywhere(to));
    if (!end) {
        path.Corners.push_back(start->Local + instance->Offset);
        return path;
    }

    std::array<dtPolyRef, k_MostPolygonsOnAPath> polygons{};
    int polygonCount = 0;
    const dtStatus status =
        instance->Query->findPath(start->Polygon, end->Polygon, &start->Local.x, &end->Local.x, &instance->Filter,
                                  polygons.data(), &polygonCount, k_MostPolygonsOnAPath);
    if (dtStatusFailed(status) || polygonCount == 0) {
        path.Corners.push_back(start->Local + instance->Offset);
        return path;
    }
    // Two things can cut a way short: the end cannot be reached, which Detour marks as partial, or
    // the way has more polygons than the array holds, which shows in a last polygon that is not
    // the end's.
    path.Complete = !dtStatusDetail(status, DT_PARTIAL_RESULT) && polygons[polygonCount - 1] == end->Polygon;

    // A way that stops short ends at the point of its last polygon that is nearest the destination.
    Vec3 goal = end->Local;
    if (!path.Complete)
        instance->Query->closestPointOnPoly(polygons[polygonCount - 1], &end->Local.x, &goal.x, nullptr);

    std::vector<float> corners(3 * k_MostPolygonsOnAPath);
    int cornerCount = 0;
    // Pulls the way tight through the edges between the polygons, so that corners remain only
    // where it bends. The first is the start itself, which NavAgent passes over as already
    // reached.
    if (dtStatusFailed(instance->Query->findStraightPath(&start->Local.x, &goal.x, polygons.data(), polygonCount,
                                                         corners.data(), nullptr, nullptr, &cornerCount,
                                                         k_MostPolygonsOnAPath)) ||
        cornerCount == 0) {
        path.Corners.push_back(start->Local + instance->Offset);
        // It may have been set to true above, before the corners failed.
        path.Complete = false;
        return path;
    }
    for (int i = 0; i < cornerCount; ++i)
        path.Corners.push_back(ToVec3(&corners[3 * static_cast<std::size_t>(i)]) + instance->Offset);
    return path;
}

Vec3 NavSystem::Step(const Vec3& from, const Vec3& to) const {
    constexpr float k_Reach = 2;
    const std::optional<Found> found = InstanceAt(from, k_Reach);
    // Off the mesh there is nothing to walk on, so the walker stays where it is.
    if (!found)
        return from;
    const Instance* instance = found->In;
    const Instance::Spot* start = &found->At;
    const Vec3 target = to - instance->Offset;
    std::array<dtPolyRef, 16> visited{};
    int visitedCount = 0;
    Vec3 reached = start->Local;
    if (dtStatusFailed(instance->Query->moveAlongSurface(start->Polygon, &start->Local.x, &target.x, &instance->Filter,
                                                         &reached.x, visited.data(), &visitedCount,
                                                         static_cast<int>(visited.size()))) ||
        visitedCount == 0)
        return start->Local + instance->Offset;
    // moveAlongSurface slides along walls but does not fit the height to the ground, so the height
    // is read from the last polygon it visited, the one it ended on.
    return instance->OnGround(visited[static_cast<std::size_t>(visitedCount - 1)], reached) + instance->Offset;
}

std::optional<Vec3> NavSystem::Raycast(const Vec3& from, const Vec3& to) const {
    constexpr float k_Reach = 2;
    const std::optional<Found> found = InstanceAt(from, k_Reach);
    // A start off the mesh counts as blocked at once, not as a clear line.
    if (!found)
        return from;
    const Instance* instance = found->In;
    const Instance::Spot* start = &found->At;
    const Vec3 target = to - instance->Offset;
    float share = FLT_MAX;
    Vec3 normal;
    std::array<dtPolyRef, k_MostPolygonsOnAPath> visited{};
    int visitedCount = 0;
    if (dtStatusFailed(instance->Query->raycast(start->Polygon, &start->Local.x, &target.x, &instance->Filter, &share,
                                                &normal.x, visited.data(), &visitedCount, k_MostPolygonsOnAPath)))
        return from;
    // Detour leaves the share at FLT_MAX when the ray meets no wall, so no value means that the
    // line is clear.
    if (share > 1)
        return std::nullopt;
    // The share is the part of the line before the wall: from 0 to 10 with a share of 0.3, the hit
    // lies at 3. Its height is then taken from the ground there.
    Vec3 hit = LerpUnclamped(start->Local, target, share);
    if (visitedCount > 0)
        hit = instance->OnGround(visited[static_cast<std::size_t>(visitedCount - 1)], hit);
    return hit + instance->Offset;
}

void NavMeshSurface::Describe(Fields& fields) {
    fields.Required("data", m_Data);
}

void NavMeshSurface::OnEnable() {
    // The position is read once, so the mesh stays put when the object moves later, until the
    // surface is enabled again. The object's rotation is not applied.
    m_Handle = NavSystem::Get().Add(*m_Data, Object().Position());
}

void NavMeshSurface::OnDisable() {
    // The exchange blanks the handle, so the surface does not hold on to a mesh that is gone.
    NavSystem::Get().Remove(std::exchange(m_Handle, {}));
}

} // namespace Engine
