#pragma once

#include "engine/data/OrderedMap.h"
#include "game/Game.h"

namespace Tovak {

// A table that content fills. It is written as a plain map and keeps the order in which it was written.
template <class Key, class T>
using SerializedDictionary = OrderedMap<Key, T>;

} // namespace Tovak
