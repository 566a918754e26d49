/*
 * Registers the scene's root manager class so that content can name it.
 */
#include "game/simulation/economy/SimulationManager.h"

namespace Tovak::Simulation {

REGISTER_CLASS(SimulationManager);

} // namespace Tovak::Simulation
