#pragma once

#include "game/Game.h"

namespace Tovak {

// How a zone's or a card's number follows its level.
NAMED_ENUM(GrowthCurve, Linear, Exponential, CardLevelGated);

} // namespace Tovak
