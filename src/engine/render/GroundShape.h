#pragma once

#include "engine/render/Mesh.h"

namespace Engine {

class Fields;

// To the nearest edge; negative inside.
float DistanceToPolygon(std::span<const Vec2> corners, Vec2 point);

// An area of the ground, in [x, z]: a circle or ellipse, a rectangle, a polygon, or a ribbon along a path.
class GroundShape {
public:
    // The area within half a width of a line of points.
    static GroundShape Ribbon(std::span<const Vec2> path, float width);

    // Content gives one of the forms; a copy is written as the polygon that it became.
    void Describe(Fields& fields);

    float DistanceTo(Vec2 point) const { return DistanceToPolygon(m_Outline, point); }
    Bounds Measure() const;

    // Flat faces at height 0. An offset moves the outline outward, or inward when negative.
    void AddFill(MeshBuilder& builder, float offset, const Color& color) const;
    void AddBand(MeshBuilder& builder, float innerOffset, const Color& inner, float outerOffset,
                 const Color& outer) const;

private:
    void SetOutline(std::vector<Vec2> outline);
    MeshBuilder::Ring Offset(float distance) const;

    std::vector<Vec2> m_Outline; // clockwise from above
};

} // namespace Engine
