#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

// Pixels in memory: rows from the top, four bytes each (red, green, blue, alpha), not premultiplied.
struct Picture {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels;
};

} // namespace Engine
