#pragma once

#include "game/Game.h"

namespace Tovak {

class TownTrainSystem;

// Whether a town has grown far enough to be left, and the key of the text that says what it takes.
struct TravelRule {
    bool IsMet = false;
    std::string_view HintKey;

    static TravelRule For(int eraIndex, const TownTrainSystem& town);
};

} // namespace Tovak
