#pragma once

#include "game/Game.h"

namespace Tovak {

// Components without behaviour, which a scene may carry to label an object.
class Customers : public Component {};
class FindAllShaders : public Component {};

} // namespace Tovak
