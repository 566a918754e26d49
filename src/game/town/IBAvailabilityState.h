#pragma once

#include "game/Game.h"

namespace Tovak {

// How far a station, substation or collector is unlocked. The values are in save files and never change.
NAMED_ENUM(IBAvailabilityState, NONE, HIDDEN, AVAILABLE_FOR_UNLOCK, AVAILABLE);

} // namespace Tovak
