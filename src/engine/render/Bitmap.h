#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace Engine {

inline Vec4 Premultiplied(const Color& color) {
    return Vec4(color.R, color.G, color.B, 1) * color.A;
}

// A picture being painted on the processor. Colours are premultiplied, and row 0 is the bottom one.
class Bitmap {
public:
    explicit Bitmap(glm::ivec2 size = {})
        : m_Size(size), m_Pixels(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y)) {}

    glm::ivec2 Size() const { return m_Size; }
    Vec4& At(int x, int y) { return m_Pixels[IndexOf(x, y)]; }
    const Vec4& At(int x, int y) const { return m_Pixels[IndexOf(x, y)]; }

    // The mean over a square `footprint` pixels wide around a point. Outside the picture all is transparent.
    Vec4 Sample(Vec2 point, float footprint = 1) const;

    // Calls `visit(pixel, centre)` for each.
    template <class Visit>
    void ForEachPixel(Visit visit) {
        for (int y = 0; y < m_Size.y; ++y)
            for (int x = 0; x < m_Size.x; ++x)
                visit(At(x, y), Vec2(x, y) + 0.5f);
    }

    static Vec4 Over(const Vec4& top, const Vec4& bottom) { return top + bottom * (1 - top.a); }

private:
    Vec4 Interpolate(Vec2 point) const;
    std::size_t IndexOf(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(m_Size.x) + static_cast<std::size_t>(x);
    }

    glm::ivec2 m_Size;
    std::vector<Vec4> m_Pixels;
};

} // namespace Engine
