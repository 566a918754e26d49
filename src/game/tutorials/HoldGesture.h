#pragma once

#include "game/Game.h"

namespace Tovak {

// Has a hand press and let go until the routine is stopped.
Routine HoldAndRelease(Ref<Animator> hand);

} // namespace Tovak
