#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <iterator>
#include <ranges>
#include <stdexcept>

namespace Engine {

// A stream of random numbers that is the same for the same seed on every machine. Game rules draw from the shared one
// through the functions below; looks that must not disturb it, such as particles, keep one of their own.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed) : m_State(seed) {}

    std::uint64_t NextBits();

    // Whole numbers stay below `to`, and an empty range gives `from`. Real numbers can reach both ends.
    int Range(int from, int to);
    float Range(float from, float to);
    double Range(double from, double to);
    float Value() { return Range(0.0f, 1.0f); }

    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

private:
    double Fraction();

    std::uint64_t m_State;
};

// The world's one shared generator, which starts from the world's seed.
namespace Random {

RandomGenerator& Shared();

// Whole numbers stay below `to`; real numbers can reach both ends.
inline int Range(int from, int to) {
    return Shared().Range(from, to);
}
inline float Range(float from, float to) {
    return Shared().Range(from, to);
}
inline double Range(double from, double to) {
    return Shared().Range(from, to);
}

// From 0 to 1.
inline float Value() {
    return Shared().Value();
}

inline Vec2 InsideUnitCircle() {
    return Shared().InsideUnitCircle();
}
inline Vec3 InsideUnitSphere() {
    return Shared().InsideUnitSphere();
}
inline Vec3 OnUnitSphere() {
    return Shared().OnUnitSphere();
}

// A copy of one member of a list or set. Throws when there is none.
template <std::ranges::forward_range Members>
std::ranges::range_value_t<Members> Pick(const Members& members) {
    const auto count = static_cast<int>(std::ranges::distance(members));
    if (count == 0)
        throw std::out_of_range("there is nothing to pick from");
    return *std::ranges::next(std::ranges::begin(members), Range(0, count));
}

template <std::ranges::random_access_range List>
void Shuffle(List& list) {
    const auto first = std::ranges::begin(list);
    for (auto count = static_cast<int>(std::ranges::distance(list)); count > 1; --count)
        std::ranges::iter_swap(first + (count - 1), first + Range(0, count));
}

} // namespace Random

} // namespace Engine
