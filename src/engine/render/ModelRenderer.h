#pragma once

#include "engine/render/ColorPalette.h"
#include "engine/render/MeshRenderer.h"

namespace Engine {

class Model;

// Draws a model in the scene's palette. Content writes it as an object's `model`.
class ModelRenderer : public MeshRenderer {
public:
    void Describe(Fields& fields) override;

    Ref<Model> GetModel() const { return m_Model; }
    void SetModel(Ref<Model> model);

    // Replaces one of the model's named colours, for this renderer alone.
    void Recolor(std::string_view name, const Color& color) { Properties().SetColor(name, color); }

    SharedMesh GetMesh() override;

protected:
    void OnLoaded() override;
    void Compose(std::vector<DrawItem>& items) override;

private:
    Ref<Model> m_Model;
    ByName<Paint> m_Recolors;
};

} // namespace Engine
