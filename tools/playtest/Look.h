#pragma once

#include "platform/Value.h"

namespace Playtest {

class Driver;

// What `look` answers: all that a player could know of the game at this moment, as docs/playtest.md lists it.
Platform::Value Look(const Driver& driver);

// The part of it that says where the game stands: the era, the wallet, the hint, the onboarding and the time played.
void DescribeGame(Platform::Value& answer);

// Answers give times and amounts to a thousandth.
double ToThousandths(double number);

} // namespace Playtest
