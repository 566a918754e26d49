#pragma once

#include "game/Game.h"

namespace Tovak {

// Put first in a developer scene: before anything wakes, the data folder becomes a throw-away one, so that what the
// scene buys, levels and wipes leaves the player's save, preferences and other files as they were.
class ThrowAwayStore : public Component {
public:
    int ExecutionOrder() const override { return -1000; }

protected:
    void Awake() override;
};

} // namespace Tovak
