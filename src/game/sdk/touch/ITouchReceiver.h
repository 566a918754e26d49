#pragma once

#include "game/Game.h"

namespace Tovak {

// Something in the town that a tap selects. It sits on the object of a collider on a touchable layer.
class ITouchReceiver {
public:
    virtual ~ITouchReceiver() = default;

    // The receiver calls back when its selection ends by itself, as when its panel is closed.
    virtual void OnSelect(Action onSelectionDone) = 0;
    virtual void ForceDeselect() = 0;
};

} // namespace Tovak
