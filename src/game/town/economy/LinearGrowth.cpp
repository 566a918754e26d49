/*
 * Takes a level's figure from the list where it has one and else from the straight line.
 */
#include "game/town/economy/LinearGrowth.h"

#include "engine/content/Fields.h"

namespace Tovak {

void LinearGrowth::Describe(Fields& fields) {
    fields("InitialValue", InitialValue);
    fields("GrowthPerLevel", GrowthPerLevel);
    fields("Overrides", Overrides);
}

double LinearGrowth::GetStatAtLevel(int level) const {
    const int index = level - 1;
    if (index >= 0 && index < std::ssize(Overrides))
        return Overrides[static_cast<std::size_t>(index)];
    // The line counts from level 1, not from the end of the list: with 10, 2 and two overrides,
    // level 3 gives 10 + 2 * 2 = 14.
    return InitialValue + GrowthPerLevel * index;
}

} // namespace Tovak
