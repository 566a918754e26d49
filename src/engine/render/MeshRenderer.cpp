/*
 * Turns a renderer's settings into at most one draw item: the mesh, its world matrix and the
 * colours found for it. A lookup by name asks the renderer's own properties first and then the
 * shared material, and Compose relies on that order. The setters here call Invalidate after
 * storing a value, while LookVersion reports colour changes.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/content/Fields.h"

namespace Engine {

REGISTER_CLASS(MeshRenderer);

void MeshRenderer::Describe(Fields& fields) {
    fields("static", m_IsStatic);
    fields("lit", m_IsLit);
    fields("shadow", m_CastsShadow);
    fields("blended", m_IsBlended);
    fields("material", m_Material);
    m_Properties.Describe(fields);
}

void MeshRenderer::SetMesh(SharedMesh mesh) {
    m_Mesh = std::move(mesh);
    Invalidate();
}

Bounds MeshRenderer::WorldBounds() {
    const SharedMesh mesh = GetMesh();
    return mesh ? mesh->Measure().Transformed(Object().WorldMatrix()) : Bounds();
}

void MeshRenderer::SetMaterial(Ref<Material> material) {
    m_Material = material;
    Invalidate();
}

std::optional<Color> MeshRenderer::FindColor(std::string_view name) const {
    const std::optional<Color> own = m_Properties.FindColor(name);
    return own || !m_Material ? own : m_Material->FindColor(name);
}

float MeshRenderer::GetFloat(std::string_view name) const {
    const std::optional<float> own = m_Properties.FindFloat(name);
    return (own || !m_Material ? own : m_Material->FindFloat(name)).value_or(0);
}

void MeshRenderer::SetCastsShadow(bool castsShadow) {
    m_CastsShadow = castsShadow;
    Invalidate();
}

// The tint's alpha picks the pass: 0.4 is Blended even if m_IsBlended is false, and 0 adds no item
// at all.
void MeshRenderer::Compose(std::vector<DrawItem>& items) {
    MeshInstance instance{Object().WorldMatrix(), Tint()};
    instance.Emission = FindColor(MaterialProperty::k_Emission).value_or(instance.Emission);
    instance.Rim = FindColor(MaterialProperty::k_Rim).value_or(instance.Rim);
    const DrawPass pass = m_IsBlended || instance.Tint.A < 1 ? DrawPass::Blended : DrawPass::Opaque;
    if (SharedMesh mesh = GetMesh(); mesh && instance.Tint.A > 0)
        items.push_back({std::move(mesh), instance, {pass, m_IsLit, m_CastsShadow}});
}

std::uint64_t MeshRenderer::LookVersion() const {
    // The two versions keep to separate halves, so own 2 with material 5 gives 0x200000005.
    return std::uint64_t{m_Properties.ColorVersion()} << 32 | (m_Material ? m_Material->ColorVersion() : 0);
}

} // namespace Engine
