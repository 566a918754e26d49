#pragma once

#include <filesystem>

namespace Platform {

// The content that belongs to this program: installed beside it, or else in the source tree it was built from.
// Throws, with one line for the player, when there is neither.
std::filesystem::path FindContentFolder();

} // namespace Platform
