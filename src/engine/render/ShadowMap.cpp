#include "engine/render/ShadowMap.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/StaticBatches.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

namespace {

constexpr float k_FurthestShadow = 1600; // from the camera
constexpr float k_HighestReceiver = 50;
constexpr float k_HighestCaster = 400;
constexpr float k_Slack = 1.2f;         // how much more than the view is covered
constexpr float k_LowestReceiver = -10; // the ground is at 0

constexpr std::string_view k_VertexSource = R"(
layout(location = 0) in vec4 a_Position;
layout(location = 3) in mat3x4 a_Rows;
uniform mat4 u_ViewProjection;
void main() {
    gl_Position = u_ViewProjection * vec4(a_Position * a_Rows, 1.0);
})";

// All that the camera sees between the ground and the roofs, in the sun's space.
Bounds SeenFromSun(const Camera& camera, const Mat4& sunView) {
    Bounds bounds;
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Ray ray = camera.ScreenToRay(corner * Screen::Get().Size());
        for (const float height : {0.0f, k_HighestReceiver}) {
            const float distance = (ray.Origin.y - height) / std::max(-ray.Direction.y, 1e-3f);
            bounds.Add(sunView * Vec4(ray.PointAt(std::clamp(distance, 0.0f, k_FurthestShadow)), 1));
        }
    }
    return bounds;
}

// Whether a caster's shadow could fall on anything in view: its box, swept away from the sun down to the lowest
// receiver and widened by what a lookup blends, touches the view.
bool ShadesView(const Frustum& view, const Bounds& caster, const Vec3& towardSun, float blend) {
    const Vec3 drop = -towardSun * (std::max(caster.Max.y - k_LowestReceiver, 0.0f) / towardSun.y);
    Bounds swept;
    for (const Vec3& corner : {caster.Min, caster.Max, caster.Min + drop, caster.Max + drop}) {
        swept.Add(corner - blend);
        swept.Add(corner + blend);
    }
    swept.Min.y = std::clamp(k_LowestReceiver, swept.Min.y, swept.Max.y);
    return view.Touches(swept);
}

} // namespace

ShadowMap::ShadowMap()
    : m_Program("shadow", k_VertexSource, "void main() {}"), m_StaticDepths(glm::ivec2(k_Size), GL_DEPTH_COMPONENT16),
      m_Depths(glm::ivec2(k_Size), GL_DEPTH_COMPONENT16) {
    m_Depths.Bind();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    m_StaticTarget.Attach(GL_DEPTH_ATTACHMENT, m_StaticDepths);
    m_Target.Attach(GL_DEPTH_ATTACHMENT, m_Depths);
}

void ShadowMap::Cover(const Camera& camera, const Vec3& towardSun) {
    const Mat4 sunView = glm::mat4_cast(glm::conjugate(LookRotation(-towardSun)));
    const Bounds seen = SeenFromSun(camera, sunView);
    const float needed = std::max({seen.Size().x, seen.Size().y, 1.0f});
    const Vec2 reach = glm::max(Vec2(seen.Max) - m_Center, m_Center - Vec2(seen.Min));
    const bool isWidthFit = needed * std::sqrt(k_Slack) <= m_Width && m_Width <= needed * k_Slack * k_Slack;
    if (towardSun == m_TowardSun && isWidthFit && std::max(reach.x, reach.y) <= m_Width / 2)
        return;

    m_TowardSun = towardSun;
    m_Width = isWidthFit ? m_Width : needed * k_Slack;
    m_Center = glm::round(Vec2(seen.Center()) / TexelWidth()) * TexelWidth();
    const Vec2 low = m_Center - m_Width / 2;
    const Vec2 high = m_Center + m_Width / 2;
    // The ground slopes away from the sun, so the depth range grows with the width.
    const float depthReach = k_HighestCaster + m_Width / std::tan(std::asin(towardSun.y));
    const float depth = seen.Center().z;
    m_ViewProjection = glm::orthoLH_NO(low.x, high.x, low.y, high.y, depth - depthReach, depth + depthReach) * sunView;
    m_DrawnVersion.reset();
}

DrawStats ShadowMap::Draw(const Camera& camera, const Vec3& towardSun, float softness, StaticBatches& statics,
                          std::span<const DrawItem* const> loose, MeshCache& meshes) {
    Cover(camera, towardSun);
    glViewport(0, 0, k_Size, k_Size);
    m_Program.Use();
    m_Program.Set("u_ViewProjection", m_ViewProjection);

    DrawStats stats;
    if (std::exchange(m_DrawnVersion, statics.ShadowVersion()) != statics.ShadowVersion()) {
        DrawQueue casters(meshes, m_ViewProjection);
        for (const auto& [mesh, triangles, style] : statics.Within(casters.View()))
            if (style.ShowsInShadowMap())
                casters.AddMerged(mesh, triangles, style);
        m_StaticTarget.Bind();
        glClear(GL_DEPTH_BUFFER_BIT);
        stats += DrawCasters(casters);
    }
    Gl::Blit(m_StaticTarget.Id(), m_Target.Id(), glm::ivec2(k_Size), GL_DEPTH_BUFFER_BIT);

    // What moves is drawn every frame, so of it only what may shade the view is. A lookup reaches about `softness`
    // texels aside and as far again along the surface's normal, and blends the texels around its point.
    const Frustum view(camera.ViewProjection());
    const float blend = TexelWidth() * (2 * softness + 2);
    DrawQueue casters(meshes, m_ViewProjection);
    for (const DrawItem* item : loose)
        if (item->Style.ShowsInShadowMap() &&
            ShadesView(view, meshes.BoundsOf(item->Mesh).Transformed(item->Instance.Matrix), towardSun, blend))
            casters.Add(*item);
    stats += DrawCasters(casters);
    return stats;
}

// Casters are pushed back by their slope, which keeps surfaces from shadowing themselves.
DrawStats ShadowMap::DrawCasters(DrawQueue& casters) {
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2);
    const DrawStats stats = casters.Draw(m_Instances, [](DrawPass) {});
    glDisable(GL_POLYGON_OFFSET_FILL);
    return {.DrawCalls = stats.DrawCalls, .ShadowTriangles = stats.Triangles};
}

Mat4 ShadowMap::WorldToTexture() const {
    return PlacementMatrix(Vec3(0.5f), Quat(1, 0, 0, 0), Vec3(0.5f)) * m_ViewProjection;
}

} // namespace Engine
