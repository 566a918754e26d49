/*
 * Stores named properties in one map for each kind and looks them up by name, giving an empty
 * optional for a name that is not there.
 */
#include "engine/render/Material.h"

#include "engine/content/Fields.h"

namespace Engine {

REGISTER_CLASS(Material);

void MaterialProperties::Describe(Fields& fields) {
    fields("colors", m_Colors);
    fields("floats", m_Floats);
    fields("vectors", m_Vectors);
}

void MaterialProperties::SetColor(std::string_view name, const Color& color) {
    // Setting an equal colour leaves the version alone, so whoever compares versions sees no
    // change. A new name differs from the empty result and is counted.
    if (FindColor(name) == color)
        return;
    m_Colors[std::string(name)] = color;
    ++m_ColorVersion;
}

void MaterialProperties::SetFloat(std::string_view name, float number) {
    m_Floats[std::string(name)] = number;
}

void MaterialProperties::SetVector(std::string_view name, const Vec4& vector) {
    m_Vectors[std::string(name)] = vector;
}

std::optional<Color> MaterialProperties::FindColor(std::string_view name) const {
    return FindByName(m_Colors, name);
}

std::optional<float> MaterialProperties::FindFloat(std::string_view name) const {
    return FindByName(m_Floats, name);
}

std::optional<Vec4> MaterialProperties::FindVector(std::string_view name) const {
    return FindByName(m_Vectors, name);
}

} // namespace Engine
