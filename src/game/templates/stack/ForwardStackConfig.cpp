/*
 * Registers ForwardStackConfig, which adds only two path constants to its base.
 */
#include "game/templates/stack/ForwardStackConfig.h"

namespace Tovak {

REGISTER_CLASS(ForwardStackConfig);

} // namespace Tovak
