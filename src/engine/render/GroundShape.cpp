/*
 * Turns each way of writing a shape into one outline, and makes flat faces from it. Content is
 * read into ShapeFields, whose Outline() rounds, turns and moves the points and widens a path to a
 * ribbon. SetOutline then puts the points in clockwise order, which the outward offsets and the
 * upward faces of fills and bands depend on. Fills and bands at equal offsets meet exactly,
 * because both take their points from Offset.
 */
#include "engine/render/GroundShape.h"

#include "engine/content/Fields.h"
#include "engine/render/Noise.h"

#include <numbers>

namespace Engine {

namespace {

using Points = std::vector<Vec2>;

constexpr float k_Pi = std::numbers::pi_v<float>;

// To the outside of a clockwise outline.
Vec2 LeftOf(Vec2 direction) {
    return {-direction.y, direction.x};
}

// Turns clockwise, opposite to LeftOf: a quarter turn takes (0, 1) to (1, 0).
Vec2 Turned(Vec2 point, float radians) {
    return point * std::cos(radians) - LeftOf(point) * std::sin(radians);
}

// The step that moves both edges at a corner to their left by one unit, limited at sharp corners.
Vec2 Mitre(Vec2 before, Vec2 corner, Vec2 after) {
    const Vec2 in = Normalized(corner - before);
    const Vec2 out = Normalized(after - corner);
    const Vec2 along = Normalized(in + out);
    // At a right angle both products are 0.71, so the step is 1.41 long. The floor of 0.5 keeps it
    // to a length of 2. At the end of a path one neighbour is the corner itself, and the larger
    // product comes from the side that exists.
    return LeftOf(along) / std::max({glm::dot(along, in), glm::dot(along, out), 0.5f});
}

// Cuts every corner. An open line keeps its ends.
Points Rounded(const Points& points, bool isClosed) {
    Points rounded;
    // Each edge is replaced by its points at a quarter and three quarters. A closed outline
    // doubles its points; an open line of 3 points has 2 edges and becomes 4 points. An open line
    // must have at least 2.
    for (std::size_t i = 0; i + (isClosed ? 0 : 1) < points.size(); ++i)
        for (const float t : {0.25f, 0.75f})
            rounded.push_back(Lerp(points[i], points[(i + 1) % points.size()], t));
    if (!isClosed) {
        rounded.front() = points.front();
        rounded.back() = points.back();
    }
    return rounded;
}

Points Ellipse(Vec2 radii, float wobble, int seed) {
    // A larger radius of 50 gives 45 points; up to about 26 it stays at 24, and from 80 on at 72.
    const int count = std::clamp(RoundToInt(std::max(radii.x, radii.y) * 0.9f), 24, 72);
    Points points;
    for (int i = 0; i < count; ++i) {
        const Vec2 direction = Turned({0, 1}, 2 * k_Pi * static_cast<float>(i) / static_cast<float>(count));
        // The noise is read at the direction and not at the index, so the last point runs on into
        // the first without a jump.
        points.push_back(direction * radii * (1 + wobble * (2 * Noise::Smooth(direction * 1.2f + 0.5f, seed) - 1)));
    }
    return points;
}

// One side of a ribbon and the round cap at its end.
void AddRibbonSide(Points& outline, const Points& path, float halfWidth) {
    constexpr int k_CapSteps = 6;
    Vec2 side;
    for (std::size_t i = 0; i < path.size(); ++i) {
        // The end points stand in for their missing neighbours.
        side = Mitre(path[i > 0 ? i - 1 : 0], path[i], path[std::min(i + 1, path.size() - 1)]) * halfWidth;
        outline.push_back(path[i] + side);
    }
    // `side` still belongs to the last point here. Steps of 30 degrees, from 30 to 150, lead it
    // round the end; 0 and 180 are left out because the two sides of the ribbon supply them.
    for (int step = 1; step < k_CapSteps; ++step)
        outline.push_back(path.back() + Turned(side, k_Pi * static_cast<float>(step) / k_CapSteps));
}

Points RibbonOutline(Points path, float width) {
    Points outline;
    AddRibbonSide(outline, path, width / 2);
    // Walked backwards, the left side of the path is its other side, so the second pass completes
    // the outline clockwise. A path of 2 points gives 2 * (2 + 5) = 14 points.
    std::ranges::reverse(path);
    AddRibbonSide(outline, path, width / 2);
    return outline;
}

// The ways in which content can write a shape.
struct ShapeFields {
    std::optional<Vec2> Circle;
    std::optional<Vec2> Rectangle;
    Points Polygon;
    Points Path;
    float Width = 10;
    float Wobble = 0;
    std::optional<int> Smoothing;
    Vec2 At;
    float Degrees = 0;

    void Describe(Fields& fields) {
        fields("circle", Circle);
        fields("rect", Rectangle);
        fields("polygon", Polygon);
        fields("path", Path);
        fields("width", Width);
        fields("wobble", Wobble);
        fields("smooth", Smoothing);
        fields("at", At);
        fields("rotation", Degrees);
        fields.Check(Circle.has_value() + Rectangle.has_value() + (Polygon.size() >= 3) + (Path.size() >= 2) == 1,
                     "polygon", "one of `circle`, `rect`, `polygon` (3 points or more) and `path` (2 or more)");
        // Each pass about doubles the points, so 4 passes make up to 16 times as many.
        fields.Check(Smoothing.value_or(0) <= 4, "smooth", "at most 4");
    }

    Points Outline() const {
        const bool isPath = Path.size() >= 2;
        Points points = isPath ? Path : Polygon;
        // The place serves as the seed: ellipses at different places wobble differently, and one
        // keeps its form each time it is loaded.
        if (Circle)
            points = Ellipse(*Circle, Wobble, RoundToInt(At.x + At.y * 7));
        if (Rectangle)
            for (const Vec2& corner : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, -1), Vec2(-1, 1)})
                points.push_back(corner * *Rectangle / 2.0f);
        // Paths are rounded 3 times unless content says otherwise: 3 points become 4, 6 and then
        // 10. This comes before widening, so that the ribbon keeps its width in the bends.
        for (int i = 0; i < Smoothing.value_or(isPath ? 3 : 0); ++i)
            points = Rounded(points, !isPath);
        for (Vec2& point : points)
            point = At + Turned(point, glm::radians(Degrees));
        return isPath ? RibbonOutline(points, Width) : points;
    }
};

} // namespace

float DistanceToPolygon(std::span<const Vec2> corners, Vec2 point) {
    float nearest = std::numeric_limits<float>::max();
    bool isInside = false;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 from = corners[i] - point;
        const Vec2 to = corners[(i + 1) % corners.size()] - point;
        const Vec2 edge = to - from;
        // The point of the edge nearest to the origin, as a fraction of its length. The small
        // divisor covers two equal corners in a row.
        const float along = Clamp01(-glm::dot(from, edge) / std::max(glm::dot(edge, edge), 1e-9f));
        nearest = std::min(nearest, glm::length(from + edge * along));
        // Counts the edges that cross the ray from the point towards positive x; an odd number
        // means inside. Their ends lie on different sides of it, so edge.y is not 0. For corners
        // at ±1 and the point (0.5, 0), one edge crosses and the result is -0.5.
        if ((from.y > 0) != (to.y > 0) && from.x - from.y * edge.x / edge.y > 0)
            isInside = !isInside;
    }
    return isInside ? -nearest : nearest;
}

GroundShape GroundShape::Ribbon(std::span<const Vec2> path, float width) {
    GroundShape shape;
    // A shorter path leaves the outline empty, and the shape then adds no faces.
    if (path.size() >= 2)
        shape.SetOutline(RibbonOutline({path.begin(), path.end()}, width));
    return shape;
}

void GroundShape::Describe(Fields& fields) {
    if (!fields.IsReading()) {
        fields("polygon", m_Outline);
        return;
    }
    ShapeFields written;
    written.Describe(fields);
    SetOutline(written.Outline());
}

void GroundShape::SetOutline(std::vector<Vec2> outline) {
    m_Outline = std::move(outline);
    // An upward area vector means clockwise from above. Offset(0) only lifts the points into 3D.
    if (AreaVector(Offset(0)).y < 0)
        std::ranges::reverse(m_Outline);
}

Bounds GroundShape::Measure() const {
    Bounds bounds;
    for (const Vec2& point : m_Outline)
        bounds.Add({point.x, 0, point.y});
    return bounds;
}

// Gives one point for each point of the outline, in the same order, so that AddBand can pair two
// rings by index.
MeshBuilder::Ring GroundShape::Offset(float distance) const {
    const std::size_t count = m_Outline.size();
    MeshBuilder::Ring ring;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 outward = Mitre(m_Outline[(i + count - 1) % count], m_Outline[i], m_Outline[(i + 1) % count]);
        const Vec2 point = m_Outline[i] + outward * distance;
        ring.emplace_back(point.x, 0, point.y);
    }
    return ring;
}

void GroundShape::AddFill(MeshBuilder& builder, float offset, const Color& color) const {
    builder.AddPolygon(Offset(offset), color);
}

void GroundShape::AddBand(MeshBuilder& builder, float innerOffset, const Color& inner, float outerOffset,
                          const Color& outer) const {
    const MeshBuilder::Ring innerRing = Offset(innerOffset);
    const MeshBuilder::Ring outerRing = Offset(outerOffset);
    // Taken before any vertex is added, as ConnectLoop counts its pairs from here.
    const auto first = static_cast<std::uint32_t>(builder.Peek().Vertices.size());
    for (std::size_t i = 0; i < innerRing.size(); ++i) {
        builder.AddVertex({outerRing[i], Axis::Up, outer});
        builder.AddVertex({innerRing[i], Axis::Up, inner});
    }
    builder.ConnectLoop(first, static_cast<std::uint32_t>(innerRing.size()));
}

} // namespace Engine
