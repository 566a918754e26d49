#pragma once

#include "engine/core/Math.h"

#include <array>

namespace Engine {

// An axis-aligned box. It starts empty and grows around what is added.
struct Bounds {
    Vec3 Min{std::numeric_limits<float>::max()};
    Vec3 Max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return Min.x > Max.x; }
    Vec3 Center() const { return (Min + Max) * 0.5f; }
    Vec3 Size() const { return Max - Min; }

    void Add(const Vec3& point) {
        Min = glm::min(Min, point);
        Max = glm::max(Max, point);
    }

    // The box around this one once it is moved.
    Bounds Transformed(const Mat4& matrix) const;
};

// The space that a projection shows.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);

    // May say yes to a box just off a corner, never no to one that shows.
    bool Touches(const Bounds& bounds) const;

private:
    std::array<Vec4, 6> m_Planes;
};

} // namespace Engine
