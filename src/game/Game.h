#pragma once

// What every game header starts from: components, assets, handles, signals, routines and named enums, and the names of
// the engine's classes, under the game's namespace.

#include "engine/content/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Forward.h"
#include "engine/data/Enum.h"

namespace Tovak {

using namespace Engine;

} // namespace Tovak
