#pragma once

#include "game/Game.h"
#include "game/town/ServiceType.h"

#include <optional>

namespace Tovak {

class TownTrainSystem;

// Whether a town has grown far enough to be left, the key of the text that says what it takes, and the zone that the
// text names, if it names one.
struct TravelRule {
    bool IsMet = false;
    std::string_view HintKey;
    std::optional<ServiceType> Zone;

    static TravelRule For(int eraIndex, const TownTrainSystem& town);
};

} // namespace Tovak
