#pragma once

#include "game/Game.h"

namespace Tovak {

// The services of a walk-in business.
NAMED_ENUM(IBServiceType, CustomerHandling, Service1, SecurityCheckSmall, SecurityCheckBig, Product1, Product2,
           ProductAction1, ProductAction2, NONE, ExitStation, TrainService1, TrainService2, TrainService3,
           TrainProduct1);

} // namespace Tovak
