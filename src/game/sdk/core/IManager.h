#pragma once

#include "game/Game.h"

namespace Tovak {

// A manager under a game scene's root. It lives with that scene.
class IManager {
public:
    virtual ~IManager() = default;

    // In OnAwake the other managers can be found; from OnAllAwakeDone on they are also set up.
    virtual void OnAwake() = 0;
    virtual void OnAllAwakeDone() {}
};

} // namespace Tovak
