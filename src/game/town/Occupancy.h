#pragma once

#include "game/Game.h"

namespace Tovak {

// Whether a station is taken by a job. Only substations can be Empty.
NAMED_ENUM(Occupancy, Empty, Free, Occupied);

} // namespace Tovak
