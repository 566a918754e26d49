/*
 * Reads and sets the FrameClock of the current world, and throws when there is none. Real alone
 * bypasses that clock and asks the host anew at each call.
 */
#include "engine/core/Time.h"

#include "engine/core/World.h"
#include "platform/Host.h"

namespace Engine::Time {

namespace {

constexpr float k_ShortestFixedStep = 1e-4f;

FrameClock& Clock() {
    return World::Current().Clock();
}

} // namespace

double Now() {
    return Clock().Now;
}

float Delta() {
    return Clock().Delta;
}

double UnscaledNow() {
    return Clock().UnscaledNow;
}

float UnscaledDelta() {
    return Clock().UnscaledDelta;
}

double Real() {
    return World::Current().Host().GetClock().RealSeconds();
}

std::int64_t Frame() {
    return Clock().Frame;
}

float Scale() {
    return Clock().Scale;
}

void SetScale(float scale) {
    // Negative values and NaN become 0.
    Clock().Scale = scale > 0 ? scale : 0;
}

float FixedStep() {
    return Clock().FixedStep;
}

void SetFixedStep(float seconds) {
    // The step must stay above zero, or the loop in World::RunFixedSteps would never end.
    Clock().FixedStep = seconds > k_ShortestFixedStep ? seconds : k_ShortestFixedStep;
}

} // namespace Engine::Time
