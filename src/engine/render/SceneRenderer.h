#pragma once

#include "engine/render/ShadowMap.h"
#include "engine/render/StaticBatches.h"

namespace Engine {

// The 3D part of a frame.
class SceneRenderer {
public:
    SceneRenderer();

    // Draws into the screen's viewport of a cleared target that has depth.
    DrawStats Draw(const Camera& camera, std::span<Drawable* const> shown, std::span<const Ref<InstanceSource>> sources,
                   const Gl::Framebuffer& target);

private:
    void SetUniforms(const Gl::Program& program, const Camera& camera) const;
    void BeginPass(DrawPass pass) const;

    Gl::Program m_Solid;
    Gl::Program m_Unshadowed;
    Gl::Program m_Water;
    Gl::Buffer m_Instances;
    MeshCache m_Meshes;
    StaticBatches m_Statics;
    ShadowMap m_Shadows;
};

} // namespace Engine
