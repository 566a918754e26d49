#pragma once

#include "game/sdk/core/BaseGameManager.h"

namespace Tovak::Simulation {

// The root of the economy simulator's scene: it starts the game's own managers below it, such as the secondary
// upgrades and the transaction publisher, which the generators look up.
class SimulationManager : public BaseGameManager<SimulationManager> {
protected:
    void OnAwake() override {}
};

} // namespace Tovak::Simulation
