/*
 * Every draw that needs randomness ends in NextBits, which advances the generator's only state.
 * Whole numbers take a remainder of its bits, real numbers scale Fraction, and vectors are built
 * from real ones. An extra or reordered draw therefore changes all that follow from the same
 * generator.
 */
#include "engine/data/Random.h"

#include "engine/core/World.h"

namespace Engine {

namespace {

struct SharedRandom : System {
    RandomGenerator Generator{World::Current().Seed()};
};

// Trial and error needs no trigonometry, whose last bits differ between machines.
template <class Vector>
Vector InsideUnitBall(RandomGenerator& generator) {
    Vector point;
    // A disc fills about 79% of its square and a ball about 52% of its cube, so the number of
    // draws used varies from call to call.
    do {
        for (int axis = 0; axis < Vector::length(); ++axis)
            point[axis] = generator.Range(-1.0f, 1.0f);
    } while (glm::dot(point, point) > 1);
    return point;
}

} // namespace

// SplitMix64: a counter, scrambled. Every seed is a good one.
std::uint64_t RandomGenerator::NextBits() {
    std::uint64_t bits = m_State += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

int RandomGenerator::Range(int from, int to) {
    // Widening first keeps the difference from overflowing. An empty range returns without
    // advancing the state.
    const std::int64_t width = std::int64_t{to} - from;
    if (width == 0)
        return from;
    // The range may run downwards: from 5 to 2 the width is -3, the step 0 to 2, and the result 5,
    // 4 or 3.
    const auto step = static_cast<std::int64_t>(NextBits() % static_cast<std::uint64_t>(std::abs(width)));
    return static_cast<int>(width > 0 ? from + step : from - step);
}

float RandomGenerator::Range(float from, float to) {
    return static_cast<float>(Range(double{from}, double{to}));
}

double RandomGenerator::Range(double from, double to) {
    return std::lerp(from, to, Fraction());
}

Vec2 RandomGenerator::InsideUnitCircle() {
    return InsideUnitBall<Vec2>(*this);
}

Vec3 RandomGenerator::InsideUnitSphere() {
    return InsideUnitBall<Vec3>(*this);
}

Vec3 RandomGenerator::OnUnitSphere() {
    // A zero vector has no direction, so up takes its place.
    const Vec3 direction = Normalized(InsideUnitSphere());
    return direction == Vec3(0) ? Axis::Up : direction;
}

double RandomGenerator::Fraction() {
    constexpr int bits = std::numeric_limits<double>::digits;
    // The top 53 bits, as many as a double holds exactly, are divided by their own highest value,
    // so both 0 and 1 can come out.
    return static_cast<double>(NextBits() >> (64 - bits)) / ((std::uint64_t{1} << bits) - 1);
}

RandomGenerator& Random::Shared() {
    return GetSystem<SharedRandom>().Generator;
}

} // namespace Engine
