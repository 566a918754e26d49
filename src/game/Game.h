#pragma once

// What every game header starts from: components, assets, handles, signals, routines and named enums, under the game's
// namespace.

#include "engine/content/Asset.h"
#include "engine/core/Component.h"
#include "engine/data/Enum.h"

namespace Tovak {

using namespace Engine;

} // namespace Tovak
