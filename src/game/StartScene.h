#pragma once

#include <string_view>

namespace Tovak {

// Loads the scene that a run begins in: the first listed one, or the one that the command line names. A developer
// scene may be named without its folder. Throws when there is no such scene or it is faulty.
void LoadStartScene(std::string_view name);

} // namespace Tovak
