#pragma once

#include "engine/core/Math.h"
#include "engine/core/World.h"

namespace Engine {

// An axis-aligned rectangle, y up.
struct Rect {
    Vec2 Min;
    Vec2 Max;

    Vec2 Size() const { return Max - Min; }
    Vec2 Center() const { return (Min + Max) * 0.5f; }
    bool Contains(Vec2 point) const {
        return point.x >= Min.x && point.x <= Max.x && point.y >= Min.y && point.y <= Max.y;
    }
    // Wider and higher than `least`.
    bool HasArea(float least = 0) const { return Size().x > least && Size().y > least; }
    // Whether the two share an area, not only an edge.
    bool Shares(const Rect& other) const {
        return Min.x < other.Max.x && other.Min.x < Max.x && Min.y < other.Max.y && other.Min.y < Max.y;
    }
    // Whether the other lies inside, with `slack` to spare on every side.
    bool Holds(const Rect& inner, float slack = 0) const {
        return inner.Min.x >= Min.x - slack && inner.Min.y >= Min.y - slack && inner.Max.x <= Max.x + slack &&
               inner.Max.y <= Max.y + slack;
    }
    // At least half as wide and half as high as the other, as a popup's dimmer is of the screen.
    bool IsHalfOf(const Rect& other) const { return Size().x >= other.Size().x / 2 && Size().y >= other.Size().y / 2; }
    Rect Moved(Vec2 move) const { return {Min + move, Max + move}; }
    Rect Grown(Vec2 by) const { return {Min - by, Max + by}; }
    // The box around both.
    Rect Around(const Rect& other) const { return {glm::min(Min, other.Min), glm::max(Max, other.Max)}; }
    bool operator==(const Rect&) const = default;
};

// What two rectangles share. It has no area when they lie apart.
inline Rect Overlap(const Rect& a, const Rect& b) {
    const Vec2 low = glm::max(a.Min, b.Min);
    return {low, glm::max(low, glm::min(a.Max, b.Max))};
}

// The portrait picture inside the window. Screen space is the same for fingers, cameras and screen canvases: always
// 1080 units wide, with y up from the bottom left. A window of another shape gets bars around the picture.
class Screen : public System {
public:
    static constexpr float k_Width = 1080;
    static constexpr float k_LeastHeight = 1920;
    static constexpr float k_GreatestHeight = 2520;

    static Screen& Get() { return GetSystem<Screen>(); }

    void SetWindowPixels(glm::ivec2 pixels) { m_WindowPixels = glm::max(pixels, 1); }
    glm::ivec2 WindowPixels() const { return m_WindowPixels; }

    Vec2 Size() const {
        const float height = k_Width * static_cast<float>(m_WindowPixels.y) / static_cast<float>(m_WindowPixels.x);
        return {k_Width, std::clamp(height, k_LeastHeight, k_GreatestHeight)};
    }

    // What notches and system bars leave free. The device reports what they cover in window pixels, of which the bars
    // around the picture already take their share; insets in screen units are for tests. The larger of the two holds.
    void SetSafeInsets(float top, float bottom) { m_SafeInsets = {top, bottom}; }
    void SetSafeInsetPixels(int top, int bottom) { m_SafeInsetPixels = glm::max(glm::ivec2(top, bottom), 0); }
    Rect SafeArea() const {
        const Rect viewport = Viewport();
        const Vec2 covered{static_cast<float>(m_SafeInsetPixels.x) -
                               (static_cast<float>(m_WindowPixels.y) - viewport.Max.y),
                           static_cast<float>(m_SafeInsetPixels.y) - viewport.Min.y};
        const Vec2 insets = glm::min(glm::max(m_SafeInsets, covered / PixelsPerUnit()), Vec2(Size().y / 2));
        return {{0, insets.y}, Size() - Vec2(0, insets.x)};
    }

    // The picture's place in the window, in pixels from the bottom left.
    float PixelsPerUnit() const {
        const Vec2 fit = Vec2(m_WindowPixels) / Size();
        return std::min(fit.x, fit.y);
    }
    Rect Viewport() const {
        const Vec2 size = glm::round(Size() * PixelsPerUnit());
        const Vec2 corner = glm::floor((Vec2(m_WindowPixels) - size) * 0.5f);
        return {corner, corner + size};
    }

    // Between screen units and window pixels, which count from the top left.
    Vec2 FromPixel(Vec2 pixel) const { return (FlipPixel(pixel) - Viewport().Min) / PixelsPerUnit(); }
    Vec2 ToPixel(Vec2 point) const { return FlipPixel(point * PixelsPerUnit() + Viewport().Min); }

private:
    Vec2 FlipPixel(Vec2 pixel) const { return {pixel.x, static_cast<float>(m_WindowPixels.y) - pixel.y}; }

    glm::ivec2 m_WindowPixels{540, 960};
    Vec2 m_SafeInsets;
    glm::ivec2 m_SafeInsetPixels{0, 0};
};

} // namespace Engine
