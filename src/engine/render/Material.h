#pragma once

#include "engine/content/Asset.h"
#include "engine/core/Math.h"

#include <map>
#include <optional>

namespace Engine {

template <class T>
using ByName = std::map<std::string, T, std::less<>>;

template <class T>
std::optional<T> FindByName(const ByName<T>& map, std::string_view name) {
    const auto found = map.find(name);
    return found == map.end() ? std::nullopt : std::optional(found->second);
}

// The properties that drawing understands. Besides these, a colour named like one that a model uses replaces that
// colour. Any other property is kept for components to read.
namespace MaterialProperty {
inline constexpr std::string_view k_Tint = "_Color";        // multiplies; alpha below 1 makes it see-through
inline constexpr std::string_view k_Emission = "_Emission"; // added all over, by its alpha: a flash
inline constexpr std::string_view k_Rim = "_RimColor";      // added where the surface turns away, by its alpha
} // namespace MaterialProperty

// Named colours, numbers and vectors that change how a mesh is drawn.
class MaterialProperties {
public:
    void Describe(Fields& fields);

    void SetColor(std::string_view name, const Color& color);
    void SetFloat(std::string_view name, float number);
    void SetVector(std::string_view name, const Vec4& vector);

    std::optional<Color> FindColor(std::string_view name) const;
    std::optional<float> FindFloat(std::string_view name) const;
    std::optional<Vec4> FindVector(std::string_view name) const;
    const ByName<Color>& Colors() const { return m_Colors; }

    // Grows whenever a colour changes.
    std::uint32_t ColorVersion() const { return m_ColorVersion; }

private:
    ByName<Color> m_Colors;
    ByName<float> m_Floats;
    ByName<Vec4> m_Vectors;
    std::uint32_t m_ColorVersion = 0;
};

// Properties that renderers share: changing one changes all of them.
class Material : public Asset, public MaterialProperties {
public:
    static constexpr std::string_view k_Folder = "materials/";

    void Describe(Fields& fields) override { MaterialProperties::Describe(fields); }
};

} // namespace Engine
