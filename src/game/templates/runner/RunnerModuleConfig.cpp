/*
 * Registers RunnerModuleConfig, which adds only two path constants to its base.
 */
#include "game/templates/runner/RunnerModuleConfig.h"

namespace Tovak {

REGISTER_CLASS(RunnerModuleConfig);

} // namespace Tovak
