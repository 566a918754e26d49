#pragma once

#include <span>

namespace Playtest {

class Player;

// One small thing that a player does. It looks whether there is reason to, which must be cheap; does it; leaves no
// panel open; and answers whether it did anything.
using Habit = bool (*)(Player& player);

// What a player does of their own accord, in turn.
std::span<const Habit> AllHabits();

// What comes before any habit. One that answers true must have let time pass.
std::span<const Habit> Reflexes();

} // namespace Playtest
