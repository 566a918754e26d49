#pragma once

#include "engine/render/DrawQueue.h"

namespace Engine {

class StaticBatches;

// The scene's depth as the sun sees it. The covered area moves only when the view leaves it, and then by whole texels,
// so shadows do not shimmer and those of static things are drawn once and kept.
class ShadowMap {
public:
    static constexpr int k_Size = 1536;

    ShadowMap();

    // Leaves its own framebuffer bound. `softness` is how many texels aside a lookup reaches.
    DrawStats Draw(const Camera& camera, const Vec3& towardSun, float softness, StaticBatches& statics,
                   std::span<const DrawItem* const> loose, MeshCache& meshes);

    // From the world to the texture's coordinates and depth, and the width of a texel in the world.
    Mat4 WorldToTexture() const;
    float TexelWidth() const { return m_Width / k_Size; }
    const Gl::Texture& Depths() const { return m_Depths; }

private:
    void Cover(const Camera& camera, const Vec3& towardSun);
    DrawStats DrawCasters(DrawQueue& casters);

    Gl::Program m_Program;
    Gl::Buffer m_Instances;
    Gl::Texture m_StaticDepths;
    Gl::Texture m_Depths;
    Gl::Framebuffer m_StaticTarget;
    Gl::Framebuffer m_Target;

    Vec3 m_TowardSun;
    Vec2 m_Center;
    float m_Width = 0;
    Mat4 m_ViewProjection{1};
    std::optional<std::uint64_t> m_DrawnVersion;
};

} // namespace Engine
