#pragma once

#include <cstdint>

// The frame's clocks, in seconds.
namespace Engine::Time {

// Game time: scaled, and standing still while the game is suspended. Inside a fixed step, Delta is that step.
double Now();
float Delta();

// The same without the time scale.
double UnscaledNow();
float UnscaledDelta();

// Seconds since the program started, including time without focus.
double Real();

std::int64_t Frame();

float Scale();
void SetScale(float scale);
float FixedStep();
void SetFixedStep(float seconds);

} // namespace Engine::Time
