#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace Engine {

// Pixels in memory: rows from the top, four bytes each (red, green, blue, alpha), not premultiplied.
struct Picture {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels;

    // Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;
};

} // namespace Engine
