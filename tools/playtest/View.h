#pragma once

#include "engine/core/Math.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What a player could read and tap in the current world at this moment.
namespace Playtest {

using Engine::Vec2;

// A widget, or a collider on the Touchable layer. A finger on the pixel hits it and nothing in front of it.
struct Target {
    std::string Name;
    std::string Label;
    Vec2 Pixel;
    bool IsEnabled = true;
};

// Both go from back to front. Texts are without tags.
std::vector<std::string> VisibleTexts();
std::vector<Target> ReachableTargets();

bool IsTextVisible(std::string_view part);

// The frontmost target with that label, object name or end of a path, such as "Shop/Close". Throws a Failure that
// lists the targets when there is none.
Target FindTarget(std::string_view name);

// Where a tutorial's hand or hole is, while one shows, and whether the finger is to stay down there.
std::optional<Vec2> HintPixel();
bool IsHintAHold();

// The era whose town is on the screen; 0 on the splash and behind the loading panel.
int LoadedEra();

// The income level of each zone that is built, by name.
std::map<std::string, int> ZoneLevels();

// Whether the town on the screen has every zone at its last level.
bool IsTownMaxed();

} // namespace Playtest
