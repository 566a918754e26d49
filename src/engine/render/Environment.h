#pragma once

#include "engine/core/Component.h"

#include <optional>

namespace Engine {

class ColorPalette;

// The light and air of a scene. The three lights multiply a surface's colour, so white shows it as it was painted.
struct Atmosphere {
    // Degrees above the horizon, and the turn about Y of the side it shines from (0 is from +Z, 90 from +X).
    float SunHeight = 47;
    float SunTurn = 232;

    Color Sunlight{1, 1, 0.96f};       // on level ground in the sun
    Color Shade{0.55f, 0.68f, 0.88f};  // on level ground in shadow
    Color Bounce{0.99f, 0.89f, 0.77f}; // from below

    // The width of a shadow's edge, in texels of the shadow map.
    float ShadowSoftness = 1.2f;

    // Haze grows between two distances from the camera, up to its colour's alpha. It is also the colour of empty sky.
    Color Haze{0.85f, 0.94f, 0.95f, 0.6f};
    Vec2 HazeRange{750, 2400};

    // The colour of empty sky, where it differs from the haze's.
    std::optional<Color> Sky;

    Ref<ColorPalette> Palette;

    Vec3 TowardSun() const;

    // What the sun adds to a surface that faces it squarely.
    Vec3 DirectLight() const;
};

// Gives its scene an atmosphere and a palette. Its fields may be changed at any time.
class Environment : public Component, public Atmosphere {
public:
    // That of the running Environment that was enabled last, else the defaults.
    static const Atmosphere& Current();

    void Describe(Fields& fields) override;

    // Palettes are wanted as soon as other components wake.
    int ExecutionOrder() const override { return -1; }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
