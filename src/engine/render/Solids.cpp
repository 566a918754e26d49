/*
 * Builds the meshes from rings of points stacked along Y, which Loft joins into a skin; a torus
 * takes the sides alone and a panel is a single quad. Round shapes start from an outline of radius
 * and height that Circles turns into rings, and Profile gets its side views by laying an upright
 * Extrusion over. Circles, Rectangle and Chamfered wind their rings the same way, from +Z towards
 * +X, and Extrusion turns its plan to match. Nothing is kept between calls, so equal arguments
 * give equal meshes.
 */
#include "engine/render/Solids.h"

#include "engine/render/Noise.h"

#include <numbers>

namespace Engine::Solids {

namespace {

using Ring = MeshBuilder::Ring;

constexpr float k_Pi = std::numbers::pi_v<float>;

Mesh Loft(const std::vector<Ring>& rings, Shading shading = Shading::Flat) {
    MeshBuilder builder;
    builder.AddLoft(rings, {}, shading);
    return builder.Take();
}

Mesh Moved(const Mesh& mesh, const Mat4& matrix) {
    MeshBuilder builder;
    builder.Append(mesh, matrix);
    return builder.Take();
}

// A face, not a corner, looks along +Z, so that four segments give a square along the axes.
std::vector<Ring> Circles(std::span<const Vec2> outline, int segments) {
    std::vector<Ring> rings;
    for (const Vec2& point : outline) {
        Ring& ring = rings.emplace_back();
        for (int i = 0; i < segments; ++i) {
            // The half step puts corners at 45, 135, 225 and 315 degrees for four segments. The
            // radius reaches to the corners, so a square of radius 1 has faces only 0.707 from the
            // axis.
            const float angle = 2 * k_Pi * (static_cast<float>(i) + 0.5f) / static_cast<float>(segments);
            ring.emplace_back(point.x * std::sin(angle), point.y, point.x * std::cos(angle));
        }
    }
    return rings;
}

// The poles are rings of radius 0 whose points coincide, which keeps the point count equal in
// every ring. Eight segments give 4 bands of 45 degrees, hence 5 rings; three segments still give
// 2 bands, so there is at least an equator.
std::vector<Ring> UnitSphere(int segments) {
    const int bands = std::max(2, (segments + 1) / 2);
    std::vector<Vec2> outline{{0, -1}};
    for (int i = 1; i < bands; ++i) {
        const float angle = k_Pi * static_cast<float>(i) / static_cast<float>(bands);
        outline.emplace_back(std::sin(angle), -std::cos(angle));
    }
    outline.emplace_back(0, 1);
    return Circles(outline, segments);
}

Ring Rectangle(Vec2 half, float y) {
    return {{half.x, y, half.y}, {half.x, y, -half.y}, {-half.x, y, -half.y}, {-half.x, y, half.y}};
}

// The rectangle `core`, pushed out by `chamfer` on every side, with its corners cut.
Ring Chamfered(Vec2 core, float chamfer, float y) {
    // A chamfer of 0 makes the points coincide in pairs but still yields eight, so such a ring
    // pairs off with a chamfered one above or below it.
    const Vec2 rim = core + chamfer;
    return {{core.x, y, rim.y},   {rim.x, y, core.y},   {rim.x, y, -core.y}, {core.x, y, -rim.y},
            {-core.x, y, -rim.y}, {-rim.x, y, -core.y}, {-rim.x, y, core.y}, {-core.x, y, rim.y}};
}

Mesh Scaled(const Mesh& mesh, const Vec3& scale) {
    return Moved(mesh, PlacementMatrix({}, Quat(1, 0, 0, 0), scale));
}

} // namespace

Mesh Box(const Vec3& size, float bevel, Vec2 taper) {
    const Vec2 base = Vec2(size.x, size.z) * 0.5f;
    const Vec2 top = base * taper;
    // A bevel beyond half the height would make the two middle rings cross, and one beyond a half
    // width would turn the end faces inside out. A box of 2 by 1 by 2 thus cuts a bevel of 0.8
    // down to 0.5. A top tapered to nothing brings it to 0, so a pyramid keeps sharp edges.
    bevel = std::min({bevel, size.y / 2, base.x, base.y, top.x, top.y});
    if (bevel <= 0)
        return Loft({Rectangle(base, 0), Rectangle(top, size.y)});
    return Loft({Chamfered(base - bevel, 0, 0), Chamfered(base - bevel, bevel, bevel),
                 Chamfered(top - bevel, bevel, size.y - bevel), Chamfered(top - bevel, 0, size.y)});
}

Mesh Cylinder(float radius, float height, float bevel, float taper, int segments, Shading shading) {
    const float top = radius * taper;
    // As for a box, the bevel stays within half the height and both radii, so a cone with taper 0
    // gets none.
    bevel = std::min({bevel, height / 2, radius, top});
    if (bevel <= 0)
        return Lathe(std::array<Vec2, 2>{{{radius, 0}, {top, height}}}, segments, shading);
    const std::array<Vec2, 4> outline{
        {{radius - bevel, 0}, {radius, bevel}, {top, height - bevel}, {top - bevel, height}}};
    return Lathe(outline, segments, shading);
}

Mesh Lathe(std::span<const Vec2> outline, int segments, Shading shading) {
    return Loft(Circles(outline, segments), shading);
}

Mesh Sphere(const Vec3& radii, int segments, Shading shading) {
    Mesh sphere = Loft(UnitSphere(segments), shading);
    // The position serves as the normal only while the radius is 1, so this has to come before the
    // scaling.
    if (shading == Shading::Smooth)
        for (Vertex& vertex : sphere.Vertices)
            vertex.Normal = vertex.Position;
    return Scaled(sphere, radii);
}

Mesh Blob(const Vec3& radii, int segments, float roughness, int seed, Shading shading) {
    std::vector<Ring> rings = UnitSphere(segments);
    // The first and last rings are left out: their points must stay together, or the poles would
    // tear open.
    for (int level = 1; level + 1 < std::ssize(rings); ++level) {
        // Each ring is turned against the one below, which breaks up the stripes of a lathe.
        const Quat twist = AngleAxis(static_cast<float>(level) * 140 / static_cast<float>(segments), Axis::Up);
        // The noise depends on level, index and seed alone, so a blob comes out the same every
        // time. With a roughness of 0.1, a hash of 0.75 moves its point out by the factor 1.05.
        int index = 0;
        for (Vec3& point : rings[static_cast<std::size_t>(level)])
            point = twist * point * (1 + roughness * (2 * Noise::Hash(level, index++, seed) - 1));
    }
    return Scaled(Loft(rings, shading), radii);
}

Mesh Torus(float radius, float tubeRadius, int segments, Shading shading) {
    constexpr int k_Sides = 6;
    std::vector<Vec2> outline;
    // The outline runs up the outside and down the inside of the tube, which turns the faces away
    // from its middle. The seventh point repeats the first, and the remainder makes its angle
    // exactly 0, so no rounding gap is left.
    for (int i = 0; i <= k_Sides; ++i) {
        const float angle = 2 * k_Pi * static_cast<float>(i % k_Sides) / k_Sides;
        outline.emplace_back(radius + tubeRadius * std::cos(angle), tubeRadius * std::sin(angle));
    }
    MeshBuilder builder;
    builder.AddSides(Circles(outline, segments), {}, shading);
    return builder.Take();
}

Mesh Extrusion(std::span<const Vec2> plan, float height, Vec2 taper, Shading shading) {
    Ring base;
    for (const Vec2& point : plan)
        base.emplace_back(point.x, 0, point.y);
    // A negative Y means that the plan runs against the other rings, and its faces would look
    // inward.
    if (AreaVector(base).y < 0)
        std::ranges::reverse(base);
    // The taper shrinks towards the origin, not the middle of the plan: a plan from x = 1 to 3
    // with taper 0.5 has its top from 0.5 to 1.5.
    Ring top;
    for (const Vec3& point : base)
        top.emplace_back(point.x * taper.x, height, point.z * taper.y);
    return Loft({base, top}, shading);
}

Mesh Profile(std::span<const Vec2> side, float width, Shading shading) {
    // Plan X becomes Z, plan Z becomes Y and the height becomes X, moved back by half the width to
    // centre it. The axes are swapped in a cycle, which mirrors nothing, so faces keep looking
    // outward.
    const Mat4 planToSide(Vec4(0, 0, 1, 0), Vec4(1, 0, 0, 0), Vec4(0, 1, 0, 0), Vec4(-width / 2, 0, 0, 1));
    return Moved(Extrusion(side, width, Vec2(1), shading), planToSide);
}

// The upper ring has no depth, so its points meet in pairs at the ends of the ridge. A ridge of 0
// gives a pyramid, and one as long as size.x gives upright gables.
Mesh Hip(const Vec3& size, float ridge) {
    return Loft({Rectangle(Vec2(size.x, size.z) * 0.5f, 0), Rectangle({ridge / 2, 0}, size.y)});
}

// The side view is a chevron, open underneath. The thickness is measured upright, both at the
// eaves and at the ridge, so the upper and lower slopes are parallel.
Mesh Roof(const Vec3& size, float thickness) {
    const float eaves = size.z / 2;
    const std::array<Vec2, 6> side{
        {{-eaves, 0}, {-eaves, thickness}, {0, size.y}, {eaves, thickness}, {eaves, 0}, {0, size.y - thickness}}};
    return Profile(side, size.x, Shading::Flat);
}

Mesh Wedge(const Vec3& size) {
    const float half = size.z / 2;
    return Profile(std::array<Vec2, 3>{{{-half, 0}, {-half, size.y}, {half, 0}}}, size.x, Shading::Flat);
}

Mesh Panel(Vec2 size) {
    const float half = size.x / 2;
    MeshBuilder builder;
    builder.AddQuad({-half, 0, 0}, {half, 0, 0}, {half, size.y, 0}, {-half, size.y, 0}, {});
    return builder.Take();
}

Mesh Beam(const Vec3& from, const Vec3& to, float thickness, float taper, int segments, Shading shading) {
    // Cylinder wants the distance to a corner, while the thickness is measured between faces. Four
    // segments and a thickness of 0.2 give 0.1 / 0.707 = 0.141, a square bar 0.2 wide.
    const float radius = thickness / 2 / std::cos(k_Pi / static_cast<float>(segments));
    const Vec3 along = Normalized(to - from);
    // Within about 8 degrees of upright, the up axis is too close to the beam's own direction to
    // fix a rotation, so the forward axis stands in. The quarter turn about X first lays the
    // cylinder's Y axis along Z.
    const Quat turn = LookRotation(along, std::abs(along.y) > 0.99f ? Axis::Forward : Axis::Up) * Euler({90, 0, 0});
    return Moved(Cylinder(radius, glm::distance(from, to), 0, taper, segments, shading), PlacementMatrix(from, turn));
}

} // namespace Engine::Solids
