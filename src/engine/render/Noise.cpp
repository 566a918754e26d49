/*
 * Mixes cell coordinates and a seed into repeatable values, then blends those of a cell's four
 * corners into smooth noise.
 */
#include "engine/render/Noise.h"

#include <cstdint>

namespace Engine::Noise {

float Hash(int x, int y, int seed) {
    std::uint32_t bits = 0x9e3779b9u;
    for (const int word : {x, y, seed}) {
        bits = (bits ^ static_cast<std::uint32_t>(word)) * 0x85ebca6bu;
        bits = (bits ^ bits >> 15) * 0xc2b2ae35u;
        bits ^= bits >> 13;
    }
    // The 24 bits kept fit a float exactly, so the result stays below 1.
    return static_cast<float>(bits >> 8) / (1 << 24);
}

float Smooth(Vec2 point, int seed) {
    const int x = FloorToInt(point.x);
    const int y = FloorToInt(point.y);
    const Vec2 t = glm::smoothstep(Vec2(0), Vec2(1), point - Vec2(x, y));
    return Lerp(Lerp(Hash(x, y, seed), Hash(x + 1, y, seed), t.x),
                Lerp(Hash(x, y + 1, seed), Hash(x + 1, y + 1, seed), t.x), t.y);
}

} // namespace Engine::Noise
