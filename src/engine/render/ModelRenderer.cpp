/*
 * Draws a model through MeshRenderer, which calls the GetMesh override here for the mesh. The
 * override gathers replacement colours from the renderer's properties, its written recolours and
 * its material, in that order of strength, and the model merges or reuses a mesh for them. Static
 * renderers near the ground add the model's contact patch as a further item.
 */
#include "engine/render/ModelRenderer.h"

#include "engine/content/Expansion.h"
#include "engine/content/Fields.h"
#include "engine/render/Model.h"

namespace Engine {

REGISTER_CLASS(ModelRenderer);
REGISTER_OBJECT_KEY("model", ComponentShorthand("ModelRenderer", "model"));

void ModelRenderer::Describe(Fields& fields) {
    MeshRenderer::Describe(fields);
    fields("model", m_Model);
    fields("recolor", m_Recolors);
}

void ModelRenderer::OnLoaded() {
    for (const auto& [name, paint] : m_Recolors)
        paint.Check();
}

void ModelRenderer::SetModel(Ref<Model> model) {
    m_Model = model;
    Invalidate();
}

SharedMesh ModelRenderer::GetMesh() {
    if (!m_Model)
        return nullptr;
    // The first entry of a name stays, so the strongest source comes first.
    ByName<Color> recolors = Properties().Colors();
    for (const auto& [name, paint] : m_Recolors)
        recolors.emplace(name, paint.Resolve());
    if (const Ref<Material> material = GetMaterial())
        recolors.insert(material->Colors().begin(), material->Colors().end());
    return m_Model->GetMesh(recolors);
}

void ModelRenderer::Compose(std::vector<DrawItem>& items) {
    constexpr float k_HighestOnGround = 2;
    MeshRenderer::Compose(items);
    // Height counts both ways from 0: an object at 1.5 or -1.5 gets a patch, one at 3 doesn't.
    if (IsStatic() && !items.empty() && std::abs(Object().Position().y) <= k_HighestOnGround)
        m_Model->AddContactShadow(items, Object().WorldMatrix());
}

} // namespace Engine
