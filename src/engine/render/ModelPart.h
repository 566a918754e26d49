#pragma once

#include "engine/render/ColorPalette.h"
#include "engine/render/Mesh.h"

namespace Engine {

class Model;

// One entry of a model's `parts`: a solid, another model, or a group.
struct ModelPart {
    std::optional<Paint> Color;
    std::optional<Paint> TopColor;
    std::optional<float> Glow;

    Ref<Engine::Model> Model;
    ByName<Paint> Recolors;
    std::vector<ModelPart> Parts;

    // Makes the white solid; empty for a model or a group.
    std::function<Mesh()> MakeSolid;

    // Where each of its copies goes, within its parent.
    std::vector<Mat4> Placements;

    // Only reads: a model is never copied or saved.
    void Describe(Fields& fields);
};

} // namespace Engine
