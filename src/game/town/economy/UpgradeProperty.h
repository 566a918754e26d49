#pragma once

#include "game/Game.h"

namespace Tovak {

// What an upgrade of a zone improves. The values are in save files and never change.
NAMED_ENUM(UpgradeProperty, Income, Capacity, Speed, Quantity);

} // namespace Tovak
