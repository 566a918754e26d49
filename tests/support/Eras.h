#pragma once

#include <vector>

namespace Testing {

// The numbers of the eras that config/project.yaml lists, in order: an era's scene is the one whose index in that list
// is the era's number. Tests that run in every era take their parameters from here, so that a listed era is never left
// out.
std::vector<int> ListedEras();

} // namespace Testing
