#pragma once

#include "engine/core/Math.h"

// Chance for scenery. It depends on its arguments alone, so drawing never disturbs the game's random numbers.
namespace Engine::Noise {

// From 0 to 1, unrelated from one cell to the next.
float Hash(int x, int y, int seed);

// From 0 to 1, with about one hill or hollow to a unit.
float Smooth(Vec2 point, int seed);

} // namespace Engine::Noise
