#pragma once

#include "game/Game.h"

namespace Tovak {

// Whether the hand taps on its target at once, or an arrow flies in first.
NAMED_ENUM(HighlightType, WithoutArrowTap, WithArrowTap);

} // namespace Tovak
