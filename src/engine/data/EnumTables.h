#pragma once

#include "engine/data/Enum.h"

namespace Engine {

// Every enumeration whose table has been asked for so far in this run, by its names or its values: what a check of
// stored data can compare texts with.
std::vector<const EnumTable*> KnownEnumTables();

} // namespace Engine
