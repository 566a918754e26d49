/*
 * Moves boxes and tests them against a view, each time with a centre and a reach of absolute
 * values in place of eight corners.
 */
#include "engine/render/Bounds.h"

namespace Engine {

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // An empty box holds the float limits, whose difference overflows.
    if (IsEmpty())
        return {};
    const Vec3 center(matrix * Vec4(Center(), 1));
    const Vec3 half = Size() * 0.5f;
    Vec3 reach;
    for (int axis = 0; axis < 3; ++axis)
        reach += glm::abs(Vec3(matrix[axis])) * half[axis];
    return {center - reach, center + reach};
}

Frustum::Frustum(const Mat4& viewProjection) {
    // Clip space keeps -w <= x <= w, so the sum and the difference of rows 3 and 0 are the left
    // and right planes, and likewise for Y and Z.
    const Mat4 rows = glm::transpose(viewProjection);
    m_Planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool Frustum::Touches(const Bounds& bounds) const {
    if (bounds.IsEmpty())
        return false;
    const Vec4 center(bounds.Center(), 1);
    const Vec3 half = bounds.Size() * 0.5f;
    return std::ranges::all_of(m_Planes, [&](const Vec4& plane) {
        return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), half) >= 0;
    });
}

} // namespace Engine
