/*
 * Tests boxes and spheres against each other and against rays. Both kinds share the same fields, a
 * sphere being a box of no size with a radius, so Reach and OverlapsSphere serve both with one
 * formula. Box tests work in the box's own frame, reached through ToLocal, where its faces line up
 * with the axes.
 */
#include "engine/physics/Volume.h"

namespace Engine {

namespace {

// Below this, the cross product of two edges is rounding noise rather than a direction.
constexpr float k_ParallelEdges = 1e-6f;

} // namespace

Volume Volume::Box(const Vec3& center, const Quat& rotation, const Vec3& size) {
    Volume box;
    box.m_Center = center;
    box.m_Axes = glm::mat3_cast(rotation);
    // A mirrored object may give a negative size, but clamping and reaching need half sizes of at
    // least 0.
    box.m_HalfSize = glm::abs(size) * 0.5f;
    return box;
}

Volume Volume::Sphere(const Vec3& center, float radius) {
    Volume sphere;
    sphere.m_Center = center;
    sphere.m_Radius = std::abs(radius);
    return sphere;
}

Vec3 Volume::Reach() const {
    // A box 2 wide and 2 deep, turned by 45 degrees about the vertical, reaches 1.41 along X. For
    // a sphere only the radius counts.
    return Vec3(ReachAlong(Axis::Right), ReachAlong(Axis::Up), ReachAlong(Axis::Forward)) + m_Radius;
}

bool Volume::Overlaps(const Volume& other) const {
    if (other.IsSphere())
        return OverlapsSphere(other);
    return IsSphere() ? other.OverlapsSphere(*this) : BoxOverlapsBox(other);
}

std::optional<float> Volume::Intersect(const Ray& ray) const {
    const std::optional<float> distance = IsSphere() ? IntersectSphere(ray) : IntersectBox(ray);
    // A negative distance means that the entry lies behind the origin: the ray starts inside, or
    // the volume is behind it.
    return distance && *distance >= 0 ? distance : std::nullopt;
}

bool Volume::OverlapsSphere(const Volume& sphere) const {
    const Vec3 local = ToLocal(sphere.m_Center - m_Center);
    // Clamping gives the point of the box nearest to the sphere's centre. With a half size of 1
    // and a centre 3 away along one axis, that point is 2 away, so a radius of 2 just touches.
    return glm::distance(local, glm::clamp(local, -m_HalfSize, m_HalfSize)) <= m_Radius + sphere.m_Radius;
}

// Two boxes are apart exactly when a face normal, or the cross product of two edges, separates them.
bool Volume::BoxOverlapsBox(const Volume& other) const {
    const auto separates = [&](const Vec3& axis) {
        // Both sides grow with the length of the axis, so it needs no normalizing. Parallel edges
        // give almost no axis, and the face normals cover that case.
        return glm::dot(axis, axis) > k_ParallelEdges &&
               std::abs(glm::dot(other.m_Center - m_Center, axis)) > ReachAlong(axis) + other.ReachAlong(axis);
    };
    for (int i = 0; i < 3; ++i) {
        if (separates(m_Axes[i]) || separates(other.m_Axes[i]))
            return false;
        for (int j = 0; j < 3; ++j)
            if (separates(glm::cross(m_Axes[i], other.m_Axes[j])))
                return false;
    }
    return true;
}

std::optional<float> Volume::IntersectSphere(const Ray& ray) const {
    const float nearest = glm::dot(m_Center - ray.Origin, ray.Direction);
    const float gap = glm::distance(ray.PointAt(nearest), m_Center);
    if (gap >= m_Radius)
        return std::nullopt;
    // With a radius of 5 and a gap of 3, the ray enters 4 before its nearest point. This relies on
    // a unit direction.
    return nearest - std::sqrt(m_Radius * m_Radius - gap * gap);
}

std::optional<float> Volume::IntersectBox(const Ray& ray) const {
    const Vec3 origin = ToLocal(ray.Origin - m_Center);
    const Vec3 direction = ToLocal(ray.Direction);
    float entry = std::numeric_limits<float>::lowest();
    float exit = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to a pair of faces never crosses them, so it either runs between them all
        // along or misses. Dividing by 0 could give NaN here.
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > m_HalfSize[axis])
                return std::nullopt;
            continue;
        }
        // This is the face the ray leaves by, and its opposite the one it enters by, so entry and
        // exit need no swapping for negative directions.
        const float side = std::copysign(m_HalfSize[axis], direction[axis]);
        entry = std::max(entry, (-side - origin[axis]) / direction[axis]);
        exit = std::min(exit, (side - origin[axis]) / direction[axis]);
    }
    // The ray is inside only after the last entry and before the first exit.
    return entry <= exit ? std::optional(entry) : std::nullopt;
}

} // namespace Engine
