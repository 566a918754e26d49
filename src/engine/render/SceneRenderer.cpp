/*
 * Draws the 3D scene in one fixed order: gather static batches, loose items and what sources
 * submit, draw the shadow map, then draw the queue into the target. The shadow map comes first
 * because the uniforms of the scene programs are taken from it. BeginPass sets the GL state and
 * program for each pass of the queue.
 */
#include "engine/render/SceneRenderer.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/SceneShaders.h"

#include <fmt/format.h>

#include <numbers>

namespace Engine {

namespace {

// The define goes before both stages, so that their inputs and outputs agree on the variant.
Gl::Program MakeProgram(std::string_view name, std::string_view variant) {
    const auto source = [&](std::string_view body) { return fmt::format("#define {}\n{}", variant, body); };
    return {name, source(SceneShaders::k_Vertex), source(SceneShaders::k_Fragment)};
}

void SetCapability(GLenum capability, bool isOn) {
    if (isOn)
        glEnable(capability);
    else
        glDisable(capability);
}

// Passes what sources show on to the view, and keeps those that cast shadows.
class SourceSink : public InstanceSink {
public:
    SourceSink(const Camera& camera, DrawQueue& list) : m_Camera(camera), m_List(list) {}

    const Camera& View() const override { return m_Camera; }

    void Add(const SharedMesh& mesh, std::span<const MeshInstance> instances, DrawStyle style) override {
        m_List.Add(mesh, instances, style);
        if (style.ShowsInShadowMap())
            for (const MeshInstance& instance : instances)
                Casters.push_back({mesh, instance, style});
    }

    std::vector<DrawItem> Casters;

private:
    const Camera& m_Camera;
    DrawQueue& m_List;
};

} // namespace

SceneRenderer::SceneRenderer()
    : m_Solid(MakeProgram("solid", "SOLID")), m_Unshadowed(MakeProgram("unshadowed", "NO_SHADOW")),
      m_Water(MakeProgram("water", "WATER")) {}

DrawStats SceneRenderer::Draw(const Camera& camera, std::span<Drawable* const> shown,
                              std::span<const Ref<InstanceSource>> sources, const Gl::Framebuffer& target) {
    std::vector<const DrawItem*> loose = m_Statics.Update(shown, Time::UnscaledNow());
    m_Meshes.DropUnused();

    DrawQueue list(m_Meshes, camera.ViewProjection());
    for (const auto& [mesh, triangles, style] : m_Statics.Within(list.View()))
        list.AddMerged(mesh, triangles, style);
    for (const DrawItem* item : loose)
        list.Add(*item);
    SourceSink sink(camera, list);
    for (const Ref<InstanceSource>& source : sources)
        source->SubmitInstances(sink);
    // Pointers into Casters are taken only after the last source has submitted, since a growing
    // vector moves its items.
    for (const DrawItem& item : sink.Casters)
        loose.push_back(&item);

    glEnable(GL_CULL_FACE);
    // The last pass of the frame before may have left depth writes off, and then the shadow map
    // could be neither cleared nor drawn.
    BeginPass(DrawPass::Opaque);
    const Atmosphere& air = Environment::Current();
    DrawStats stats = m_Shadows.Draw(camera, air.TowardSun(), air.ShadowSoftness, m_Statics, loose, m_Meshes);

    // Drawing the shadows has changed the framebuffer and the viewport, so both are set again.
    target.Bind();
    const Rect viewport = Screen::Get().Viewport();
    Gl::SetViewport(viewport.Min, viewport.Size());
    m_Shadows.Depths().Bind();
    // Uniforms belong to a program, so all three get them here and BeginPass only has to switch.
    for (const Gl::Program* program : {&m_Solid, &m_Unshadowed, &m_Water})
        SetUniforms(*program, camera);
    stats += list.Draw(m_Instances, [this](DrawPass pass) { BeginPass(pass); });

    glBindTexture(GL_TEXTURE_2D, 0);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    return stats;
}

void SceneRenderer::SetUniforms(const Gl::Program& program, const Camera& camera) const {
    const Atmosphere& air = Environment::Current();
    program.Use();
    program.Set("u_ViewProjection", camera.ViewProjection());
    program.Set("u_Eye", camera.Object().Position());
    program.Set("u_WorldToShadow", m_Shadows.WorldToTexture());
    // World units: a texel 0.5 wide and a softness of 1 lift the lookup by 0.4 along the normal.
    program.Set("u_ShadowLift", m_Shadows.TexelWidth() * 0.8f * air.ShadowSoftness);
    // Texture coordinates run from 0 to 1, so this is the softness in texels divided by the map's
    // width.
    program.Set("u_ShadowBlur", air.ShadowSoftness / ShadowMap::k_Size);
    program.Set("u_TowardSun", air.TowardSun());
    program.Set("u_Direct", air.DirectLight());
    program.Set("u_Shade", ToRgb(air.Shade));
    program.Set("u_Bounce", ToRgb(air.Bounce));
    program.Set("u_Haze", ToRgba(air.Haze));
    program.Set("u_HazeRange", air.HazeRange);
    // Wrapped in double, before the cast, so that a long session does not coarsen the waves. A
    // rate of 0.1 makes exactly 10 turns in 200 pi, so the wrap does not show.
    program.Set("u_Time", static_cast<float>(std::fmod(Time::Now(), 200 * std::numbers::pi)));
}

void SceneRenderer::BeginPass(DrawPass pass) const {
    const bool isSolid = pass == DrawPass::Ground || pass == DrawPass::Opaque;
    // This relies on the order of DrawPass: what lies between Ground and Opaque is laid over the
    // ground without a depth test.
    const bool isPainted = pass > DrawPass::Ground && pass < DrawPass::Opaque;
    SetCapability(GL_DEPTH_TEST, !isPainted);
    SetCapability(GL_BLEND, !isSolid);
    glDepthMask(isSolid);
    // The alpha factors keep the target's alpha as it is, whatever is blended over it.
    glBlendFuncSeparate(GL_SRC_ALPHA, pass == DrawPass::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);

    if (pass == DrawPass::Water)
        m_Water.Use();
    else if (isSolid || pass == DrawPass::Paint)
        m_Solid.Use();
    else
        m_Unshadowed.Use();
}

} // namespace Engine
