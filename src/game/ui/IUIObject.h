#pragma once

#include "game/Game.h"

namespace Tovak {

// The common base of the small, self-contained widgets.
class IUIObject : public Component {
protected:
    IUIObject() = default;
};

} // namespace Tovak
