#pragma once

#include "engine/core/GameObject.h"

#include <string>
#include <vector>

namespace Engine {

// Something that a tap would reach.
struct UiTarget {
    Ref<GameObject> Object;
    std::string Name;
    std::string Label; // the visible texts on it, joined by blanks
    Vec2 Point;        // in screen units; a tap here hits it and nothing in front of it
    bool IsEnabled = false;
};

// What a player could read and tap at this moment, back to front. For scripted players and tests.
struct UiSurvey {
    std::vector<std::string> Texts;
    std::vector<UiTarget> Targets;

    static UiSurvey Take();

    // The frontmost target with that name, label or end of a path such as "Shop/Close"; null when there is none.
    const UiTarget* Find(std::string_view name) const;
};

} // namespace Engine
