/*
 * Implements interpolation, stepping and rotation helpers on top of glm. Directions go through
 * UnitOrZero, so vectors too short to normalize come out as zero and callers test for that. Angles
 * are degrees at the interface and radians only inside.
 */
#include "engine/core/Math.h"

namespace Engine {

namespace {

constexpr float k_ShortestDirection = 1e-5f;

template <class Vector>
Vector UnitOrZero(const Vector& vector) {
    const float length = glm::length(vector);
    return length > k_ShortestDirection ? vector / length : Vector(0);
}

// Expects at most half a turn either way, as atan2 gives: -90 becomes 270. A tiny negative from
// rounding becomes 0, not nearly 360.
float PositiveDegrees(float radians) {
    const float degrees = glm::degrees(radians);
    return degrees < -1e-4f ? degrees + 360 : std::max(degrees, 0.0f);
}

} // namespace

// Color has no plus or minus, so the general template cannot serve it; Lerp uses this overload for
// colours.
Color LerpUnclamped(const Color& from, const Color& to, float t) {
    return {std::lerp(from.R, to.R, t), std::lerp(from.G, to.G, t), std::lerp(from.B, to.B, t),
            std::lerp(from.A, to.A, t)};
}

Quat Slerp(const Quat& from, const Quat& to, float t) {
    return t >= 1 ? to : glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float InverseLerp(float from, float to, float value) {
    // Equal ends would divide by zero. Reversed ends work: from 10 to 0, the value 7.5 gives 0.25.
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxStep) {
    const float distance = glm::distance(from, to);
    // The zero test matters for a negative step, which moves away from the target and would
    // otherwise divide by zero.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    const float angle = AngleBetween(from, to);
    // With 90 degrees to go and a limit of 30, t is a third. Slerp clamps a negative limit to 0,
    // so nothing turns.
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

Vec2 Normalized(const Vec2& vector) {
    return UnitOrZero(vector);
}

Vec3 Normalized(const Vec3& vector) {
    return UnitOrZero(vector);
}

Quat Euler(const Vec3& degrees) {
    // The rightmost factor applies first. ToEuler relies on this order.
    return AngleAxis(degrees.y, Axis::Up) * AngleAxis(degrees.x, Axis::Right) * AngleAxis(degrees.z, Axis::Forward);
}

Vec3 ToEuler(const Quat& rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const float level = std::hypot(axes[2].x, axes[2].z);
    // Pitch is positive looking down, so 30 degrees up reads as 330. It never passes the vertical:
    // Euler of (100, 0, 0) comes back as (80, 180, 180).
    const float pitch = PositiveDegrees(std::atan2(-axes[2].y, level));
    // Looking straight up or down, yaw and roll are the same turn; it is given as yaw.
    if (level < 1e-4f)
        return {pitch, PositiveDegrees(std::atan2(-axes[0].z, axes[0].x)), 0};
    return {pitch, PositiveDegrees(std::atan2(axes[2].x, axes[2].z)),
            PositiveDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? Quat() : glm::angleAxis(glm::radians(degrees), unit);
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0))
        return {};
    Vec3 x = Normalized(glm::cross(up, z));
    // `up` is parallel to the view, so another reference is needed. Looking straight up or down,
    // the right axis becomes +X.
    if (x == Vec3(0))
        x = Normalized(std::abs(z.y) > 0.9f ? glm::cross(z, Axis::Forward) * z.y : glm::cross(Axis::Up, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

float AngleBetween(const Quat& a, const Quat& b) {
    const Quat turn = glm::conjugate(a) * b;
    // A quaternion and its negative are the same rotation; the absolute w picks the shorter turn,
    // so 270 degrees reads as 90.
    return glm::degrees(2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

float DeltaAngle(float from, float to) {
    // The remainder is taken to the nearest multiple: 350 to 10 gives 20, and 10 to 350 gives -20.
    return std::remainder(to - from, 360.0f);
}

} // namespace Engine
