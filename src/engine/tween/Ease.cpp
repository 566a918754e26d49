#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace Engine {

namespace {

constexpr float k_Pi = std::numbers::pi_v<float>;
constexpr float k_TenPercentOvershoot = 1.70158f;

float InExpo(float t) {
    return (std::exp2(10 * t) - 1) / 1023;
}

// Four arcs under one gravity, each half as long as the one before; the first is only a fall.
float OutBounce(float t) {
    constexpr float fall = 1 / 2.75f;
    float top = 0;
    float halfWidth = fall;
    for (int arc = 0; arc < 3 && t > top + halfWidth; ++arc) {
        top += halfWidth * 1.5f;
        halfWidth /= 2;
    }
    return 1 - (halfWidth * halfWidth - (t - top) * (t - top)) / (fall * fall);
}

// The In curve of each family, in the order of the enumeration. Out and InOut are mirrored from it.
constexpr std::array<float (*)(float), 10> k_InCurves{
    [](float t) { return 1 - std::cos(t * k_Pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    InExpo,
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return InExpo(t) * std::cos((1 - t) * 2 * k_Pi / 0.3f); },
    [](float t) { return t * t * (t + k_TenPercentOvershoot * (t - 1)); },
    [](float t) { return 1 - OutBounce(1 - t); },
};
static_assert(static_cast<std::size_t>(Ease::InOutBounce) == 3 * k_InCurves.size());

} // namespace

float Eased(Ease ease, float time) {
    if (time >= 1)
        return 1;
    if (!(time > 0))
        return 0;
    if (ease == Ease::Linear)
        return time;

    const std::size_t index = static_cast<std::size_t>(ease) - 1;
    const auto in = k_InCurves.at(index / 3);
    switch (index % 3) {
    case 0: return in(time);
    case 1: return 1 - in(1 - time);
    default: return time < 0.5f ? in(2 * time) / 2 : 1 - in(2 - 2 * time) / 2;
    }
}

} // namespace Engine
