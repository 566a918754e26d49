#pragma once

#include "engine/core/Math.h"

#include <optional>

namespace Engine {

// An oriented box or a sphere in world space, as a plain value.
class Volume {
public:
    static Volume Box(const Vec3& center, const Quat& rotation, const Vec3& size);
    static Volume Sphere(const Vec3& center, float radius);

    const Vec3& Center() const { return m_Center; }

    // Half the size of the axis-aligned box round it.
    Vec3 Reach() const;

    // Touching counts.
    bool Overlaps(const Volume& other) const;

    // How far along a ray of unit direction it is entered. A ray that starts inside misses.
    std::optional<float> Intersect(const Ray& ray) const;

private:
    Vec3 ToLocal(const Vec3& offset) const { return offset * m_Axes; }
    float ReachAlong(const Vec3& axis) const { return glm::dot(glm::abs(ToLocal(axis)), m_HalfSize); }
    bool IsSphere() const { return m_HalfSize == Vec3(); }

    bool OverlapsSphere(const Volume& sphere) const;
    bool BoxOverlapsBox(const Volume& other) const;
    std::optional<float> IntersectSphere(const Ray& ray) const;
    std::optional<float> IntersectBox(const Ray& ray) const;

    // A sphere has no size and a box has no radius.
    Vec3 m_Center;
    glm::mat3 m_Axes{1};
    Vec3 m_HalfSize;
    float m_Radius = 0;
};

} // namespace Engine
