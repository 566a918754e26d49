/*
 * Switches the host to its throw-away folder when the component wakes.
 */
#include "game/simulation/ThrowAwayStore.h"

#include "engine/core/World.h"
#include "platform/Host.h"

namespace Tovak {

REGISTER_CLASS(ThrowAwayStore);

void ThrowAwayStore::Awake() {
    World::Current().Host().UseThrowAwayFolder();
}

} // namespace Tovak
