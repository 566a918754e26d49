/*
 * Registers two component types that add nothing to Component.
 */
#include "game/town/ambience/SceneMarkers.h"

namespace Tovak {

REGISTER_CLASS(Customers);
REGISTER_CLASS(FindAllShaders);

} // namespace Tovak
