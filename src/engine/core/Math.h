#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>

namespace Engine {

// Space is left-handed: X to the right, Y up, Z forward. Angles are degrees. Vectors start as zero.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace Axis {
inline const Vec3 Right{1, 0, 0};
inline const Vec3 Up{0, 1, 0};
inline const Vec3 Forward{0, 0, 1};
} // namespace Axis

// A colour as it is seen on screen, each channel from 0 to 1.
struct Color {
    float R = 1, G = 1, B = 1, A = 1;

    Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    Color operator*(const Color& tint) const { return {R * tint.R, G * tint.G, B * tint.B, A * tint.A}; }
    bool operator==(const Color&) const = default;
};

inline Vec3 ToRgb(const Color& color) {
    return {color.R, color.G, color.B};
}
inline Vec4 ToRgba(const Color& color) {
    return {ToRgb(color), color.A};
}

// The one way from floating point to integer: truncates, stops at the integer's limits, and takes NaN as 0.
template <std::integral Integer = int>
Integer ToInt(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(Limits::max()))
        return Limits::max();
    return value <= static_cast<double>(Limits::min()) ? Limits::min() : static_cast<Integer>(value);
}

// Halves go to the even neighbour.
template <std::floating_point Real>
Real RoundToEven(Real value) {
    return std::nearbyint(value);
}
inline int RoundToInt(double value) {
    return ToInt(RoundToEven(value));
}
inline int FloorToInt(double value) {
    return ToInt(std::floor(value));
}
inline int CeilToInt(double value) {
    return ToInt(std::ceil(value));
}

template <std::floating_point Real>
Real Clamp01(Real value) {
    return std::clamp<Real>(value, 0, 1);
}

// Lerp and Slerp keep `t` between 0 and 1; the unclamped form lets an ease overshoot.
template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
Color LerpUnclamped(const Color& from, const Color& to, float t);
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
Quat Slerp(const Quat& from, const Quat& to, float t);
float InverseLerp(float from, float to, float value);

// One step toward a target, landing exactly on it when it is nearer than the step.
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxStep);
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);

// Unit length, or zero for a vector too short to have a direction.
Vec2 Normalized(const Vec2& vector);
Vec3 Normalized(const Vec3& vector);

// Euler angles turn about Z, then X, then Y. ToEuler gives each from 0 to 360.
Quat Euler(const Vec3& degrees);
Vec3 ToEuler(const Quat& rotation);
Quat AngleAxis(float degrees, const Vec3& axis);
Quat LookRotation(const Vec3& forward, const Vec3& up = Axis::Up);
float AngleBetween(const Quat& a, const Quat& b);

// The shortest turn from one angle to another, from -180 to 180.
float DeltaAngle(float from, float to);

struct Ray {
    Vec3 Origin;
    Vec3 Direction = Axis::Forward;

    Vec3 PointAt(float distance) const { return Origin + Direction * distance; }
};

} // namespace Engine
