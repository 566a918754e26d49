#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"

namespace Engine {

// Draws a mesh made by code at its object. Renderers that share a mesh are drawn together.
class MeshRenderer : public Drawable {
public:
    void Describe(Fields& fields) override;

    // Null draws nothing. A copy of the object does not get the mesh.
    void SetMesh(SharedMesh mesh);
    virtual SharedMesh GetMesh() { return m_Mesh; }
    Bounds WorldBounds();

    // The renderer's own properties lie over those of its shared material, if it has one.
    MaterialProperties& Properties() { return m_Properties; }
    const MaterialProperties& Properties() const { return m_Properties; }
    Ref<Material> GetMaterial() const { return m_Material; }
    void SetMaterial(Ref<Material> material);
    std::optional<Color> FindColor(std::string_view name) const;
    float GetFloat(std::string_view name) const;

    // The common properties, by their own names.
    Color Tint() const { return FindColor(MaterialProperty::k_Tint).value_or(Color()); }
    void SetTint(const Color& tint) { m_Properties.SetColor(MaterialProperty::k_Tint, tint); }
    void SetAlpha(float alpha) { SetTint(Tint().WithAlpha(alpha)); }
    void SetEmission(const Color& color) { m_Properties.SetColor(MaterialProperty::k_Emission, color); }

    void SetCastsShadow(bool castsShadow);

protected:
    void Compose(std::vector<DrawItem>& items) override;
    std::uint64_t LookVersion() const override;

private:
    SharedMesh m_Mesh;
    Ref<Material> m_Material;
    MaterialProperties m_Properties;
    bool m_IsLit = true;
    bool m_CastsShadow = true;
    bool m_IsBlended = false;
};

} // namespace Engine
