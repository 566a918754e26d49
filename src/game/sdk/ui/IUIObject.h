#pragma once

#include "game/Game.h"

namespace Tovak {

// The base of the framework's small widgets.
class IUIObject : public Component {};

} // namespace Tovak
