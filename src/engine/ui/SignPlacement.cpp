#include "engine/ui/SignPlacement.h"

#include <algorithm>
#include <vector>

namespace Engine {

namespace {

// In screen units: how far past an edge a move takes the box, so that rounding never leaves them touching.
constexpr float k_Gap = 1;

// How far around the box, in its own sizes, the rectangles that offer moves are sought: close first, then wider, and
// at last all of them, as a box that a panel and a bar hold between them needs.
constexpr float k_NearReach[] = {1, 3, 1e6f};

} // namespace

std::optional<Vec2> MoveClear(const Rect& box, std::span<const Rect> inTheWay, const Rect& screen) {
    const auto isFree = [&](const Rect& moved) {
        return std::ranges::none_of(inTheWay, [&](const Rect& rect) { return moved.Shares(rect); });
    };
    if (isFree(box))
        return Vec2(0);
    const auto isClear = [&](Vec2 move) {
        const Rect moved = box.Moved(move);
        return screen.Contains(moved.Center()) && isFree(moved);
    };

    const Vec2 toMiddle = screen.Center() - box.Center();
    for (const float reach : k_NearReach) {
        const Rect near = box.Grown(box.Size() * reach);
        std::vector<float> across{0};
        std::vector<float> along{0};
        for (const Rect& rect : inTheWay) {
            if (!near.Shares(rect))
                continue;
            across.insert(across.end(), {rect.Max.x - box.Min.x + k_Gap, rect.Min.x - box.Max.x - k_Gap});
            along.insert(along.end(), {rect.Max.y - box.Min.y + k_Gap, rect.Min.y - box.Max.y - k_Gap});
        }
        std::vector<Vec2> moves;
        moves.reserve(across.size() * along.size());
        for (const float x : across)
            for (const float y : along)
                moves.emplace_back(x, y);
        std::ranges::sort(moves, {},
                          [&](Vec2 move) { return std::pair(glm::length(move), glm::length(toMiddle - move)); });
        if (const auto found = std::ranges::find_if(moves, isClear); found != moves.end())
            return *found;
    }
    return std::nullopt;
}

} // namespace Engine
