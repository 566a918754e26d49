#pragma once

#include "engine/content/Codec.h"
#include "engine/render/Material.h"

namespace Engine {

// The named colours of a town. A name that it lacks is taken from the palette "default".
class ColorPalette : public Asset {
public:
    static constexpr std::string_view k_Folder = "palettes/";

    // That of the scene's Environment, else the default.
    static const ColorPalette& Current();
    static const ColorPalette& Default();

    void Describe(Fields& fields) override;

    std::optional<Color> Find(std::string_view name) const;

private:
    ByName<Color> m_Colors;
};

// A colour as content writes it: "#rrggbb" or a palette's name, and after either "*0.8" for a darker or lighter shade.
struct Paint {
    std::string Name; // empty for a fixed colour
    Color Fixed;
    float Shade = 1;
    Platform::SourceLocation Location;

    // Both throw a DataError for an unknown name. Check is for load time, and asks the default palette.
    Color Resolve(const ColorPalette& palette = ColorPalette::Current()) const;
    void Check() const;
};

ENGINE_DECLARE_CODEC(Paint);

Color Shaded(const Color& color, float shade);

} // namespace Engine
