#pragma once

#include "engine/core/Screen.h"

#include <optional>
#include <span>

namespace Engine {

// The shortest move that takes a box off every rectangle in its way, in screen units, with its middle still on the
// screen. Each rectangle near the box offers the moves that take the box just past one of its edges, and the moves of
// two may be joined, to go round the corner where a bar meets a rail. Of moves equally long, the one that ends nearest
// the middle of the screen wins. No move when nothing is in the way; none at all when no such move clears the box.
std::optional<Vec2> MoveClear(const Rect& box, std::span<const Rect> inTheWay, const Rect& screen);

} // namespace Engine
