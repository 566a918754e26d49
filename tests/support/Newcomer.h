#pragma once

#include "playtest/Driver.h"

#include <functional>

namespace Testing::Newcomer {

// How long a newcomer waits between two moves.
constexpr double k_MoveSeconds = 0.5;
// Short enough to buy one level at a time, so that each upgrade step is met as it comes.
constexpr double k_HoldSeconds = 0.4;
// What a new town's wallet starts with.
constexpr double k_StartingCoins = 5;

// The onboarding's step now, or -1 before the onboarding has started.
int ActiveStep();
bool IsOnboarded();
// Whether the wallet holds more coins than a new town starts with.
bool HasEarned();
bool IsNarrating();

// A newcomer who taps through the narration and follows the hand, or the way back, and does nothing else, until the
// test holds. False once the limit of seconds played has passed first.
bool FollowUntil(Playtest::Driver& game, const std::function<bool()>& test, double limitSeconds);

} // namespace Testing::Newcomer
