/*
 * Reads a bitmap between its pixels by averaging a grid of bilinear taps, about one for each pixel
 * that the footprint spans.
 */
#include "engine/render/Bitmap.h"

namespace Engine {

Vec4 Bitmap::Sample(Vec2 point, float footprint) const {
    const int taps = std::max(1, RoundToInt(footprint));
    const float step = footprint / static_cast<float>(taps);
    // A footprint of 4 takes 4 taps each way, at -1.5, -0.5, 0.5 and 1.5 from the point.
    const Vec2 first = point - (footprint - step) / 2;
    Vec4 sum;
    for (int y = 0; y < taps; ++y)
        for (int x = 0; x < taps; ++x)
            sum += Interpolate(first + Vec2(x, y) * step);
    return sum / static_cast<float>(taps * taps);
}

Vec4 Bitmap::Interpolate(Vec2 point) const {
    const auto pixel = [this](int x, int y) {
        return x >= 0 && y >= 0 && x < m_Size.x && y < m_Size.y ? At(x, y) : Vec4();
    };
    // Pixel centres lie at halves, so at 2.5 the weight is 0 and pixel 2 counts alone.
    const Vec2 weight = glm::fract(point - 0.5f);
    const int x = FloorToInt(point.x - 0.5f);
    const int y = FloorToInt(point.y - 0.5f);
    return glm::mix(glm::mix(pixel(x, y), pixel(x + 1, y), weight.x),
                    glm::mix(pixel(x, y + 1), pixel(x + 1, y + 1), weight.x), weight.y);
}

} // namespace Engine
