#pragma once

#include "game/Game.h"

namespace Tovak {

// A value that rises by the same amount with every level. The first levels can be given outright.
struct LinearGrowth {
    double InitialValue = 0;
    double GrowthPerLevel = 0;
    std::vector<double> Overrides;

    void Describe(Fields& fields);

    // Levels start at 1.
    double GetStatAtLevel(int level) const;
};

} // namespace Tovak
