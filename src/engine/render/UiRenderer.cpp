/*
 * Draws the visible UI graphics through one draw list and one atlas texture. Draw first collects
 * the items, which fills the list and paints missing glyphs and sprites into the atlas. If the
 * atlas runs full, it is cleared and everything is collected again, because the list would point
 * at places that are gone. Only then are patches, vertices and indices uploaded and the batches
 * drawn in their order. Atlas, texture and shader programs last from frame to frame, while the
 * list is made anew.
 */
#include "engine/render/UiRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/Gl.h"
#include "engine/render/UiAtlas.h"
#include "engine/text/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"
#include "platform/Log.h"

#include <fmt/format.h>

namespace Engine {
namespace {

// Sprites are painted at no less than this part of the size that the screen shows them at.
constexpr float k_CoarsestSpriteDetail = 0.25f;

// Positions arrive in clip space and pass through unchanged. The flat values are not blended
// across a triangle but come from one of its vertices, so the corners of a shape must carry the
// same ones.
constexpr std::string_view k_VertexShader = R"(
layout(location = 0) in vec4 aPosition;
layout(location = 1) in vec3 aPointAndKind;
layout(location = 2) in vec4 aShape;
layout(location = 3) in vec4 aDetail;
layout(location = 4) in vec4 aTop;
layout(location = 5) in vec4 aBottom;
layout(location = 6) in vec4 aLip;
layout(location = 7) in vec4 aOutline;
layout(location = 8) in vec4 aShadow;
out vec2 vPoint;
flat out float vKind;
flat out vec4 vShape, vDetail, vTop, vBottom, vLip, vOutline, vShadow;

void main() {
    gl_Position = aPosition;
    vPoint = aPointAndKind.xy;
    vKind = aPointAndKind.z;
    vShape = aShape;
    vDetail = aDetail;
    vTop = aTop;
    vBottom = aBottom;
    vLip = aLip;
    vOutline = aOutline;
    vShadow = aShadow;
}
)";

// KIND is a constant in the lean variants, which lets the compiler drop the other branches.
constexpr std::string_view k_FragmentShader = R"(
uniform sampler2D uAtlas;
in vec2 vPoint;
flat in float vKind;
flat in vec4 vShape, vDetail, vTop, vBottom, vLip, vOutline, vShadow;
out vec4 oColor;

float Cover(float distance, float sharpness) {
    return clamp(0.5 - distance * sharpness, 0.0, 1.0);
}

float BoxDistance(float rise) {
    vec2 q = abs(vec2(vPoint.x, vPoint.y - rise)) - vShape.xy + vShape.z;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - vShape.z;
}

vec4 Box(float sharpness) {
    float outline = vShape.w, lip = vDetail.x;
    float edge = BoxDistance(0.0);
    float faceEdge = max(edge, BoxDistance(lip)) + outline;
    float body = Cover(edge, sharpness);
    float inner = Cover(edge + outline, sharpness);
    float face = Cover(faceEdge, sharpness);
    float shadow = Cover(BoxDistance(-vDetail.z), min(sharpness, 1.0 / max(vDetail.w, 0.001)));

    float height = clamp((vPoint.y - 0.5 * lip) / vShape.y, -1.0, 1.0);
    vec4 fill = mix(vBottom, vTop, 0.5 + 0.5 * height);
    float shine = Cover(max(faceEdge + min(0.12 * vShape.y, 6.0), 0.5 * lip - vPoint.y), sharpness);
    fill.rgb = mix(fill.rgb, vec3(fill.a), vDetail.y * shine * (0.35 + 0.65 * height));

    return fill * face + vLip * (inner - face) + vOutline * (body - inner) +
           vShadow * (shadow * shadow * (3.0 - 2.0 * shadow) * (1.0 - body));
}

void main() {
    vec4 slopes = vec4(dFdx(vPoint), dFdy(vPoint));
    float sharpness = inversesqrt(0.5 * dot(slopes, slopes));
    if (KIND < 0.5) {
        oColor = Box(sharpness);
        return;
    }
    vec4 texel = textureLod(uAtlas, vPoint / ATLAS_SIDE, 0.0);
    if (KIND < 1.5)
        oColor = vTop * vec4(mix(texel.rgb, vec3(dot(texel.rgb, vec3(0.3, 0.59, 0.11))), vShape.x), texel.a);
    else
        oColor = vTop * Cover((1.0 - 2.0 * texel.a) * FIELD_REACH - vShape.x, sharpness);
}
)";

// The locations and component counts must match the inputs of the vertex shader. The five colours
// are four bytes each and take locations 4 to 8, in the order from aTop to aShadow.
void DescribeVertices() {
    using Vertex = DrawList::Vertex;
    Gl::SetAttribute(0, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, Position));
    Gl::SetAttribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, Point));
    Gl::SetAttribute(2, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, Shape));
    Gl::SetAttribute(3, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, Detail));
    GLuint location = 4;
    for (const std::size_t offset : {offsetof(Vertex, Top), offsetof(Vertex, Bottom), offsetof(Vertex, Lip),
                                     offsetof(Vertex, Outline), offsetof(Vertex, Shadow)})
        Gl::SetAttribute(location++, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offset);
}

Mat4 ScreenToClip() {
    // Takes 0 to the screen's size onto -1 to 1: on a screen 1920 wide, x = 480 becomes 480 * 2 /
    // 1920 - 1 = -0.5. The third column is zero, so depth is flattened.
    const Vec2 scale = 2.0f / Screen::Get().Size();
    return {{scale.x, 0, 0, 0}, {0, scale.y, 0, 0}, {0, 0, 0, 0}, {-1, -1, 0, 1}};
}

void SetDrawingState() {
    const Rect viewport = Screen::Get().Viewport();
    glViewport(ToInt(viewport.Min.x), ToInt(viewport.Min.y), ToInt(viewport.Size().x), ToInt(viewport.Size().y));
    // Without a depth test the order of drawing decides what covers what, and without culling a
    // mirrored or turned graphic still shows.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // The shader's colours already contain their alpha, so they are added whole; multiplying again
    // would darken soft edges.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

} // namespace

// What lasts between frames. Members are made in the order they are declared, and List is built on
// Atlas, so Atlas must stay above it.
struct UiRenderer::State {
    void Collect(std::span<const UiDrawItem> items, const Mat4* worldToClip);
    void Upload();
    const Gl::Program& ProgramFor(std::optional<DrawList::Kind> kind);

    UiAtlas Atlas;
    // Whether the last frame still did not fit, so that a lasting overflow is logged once and not
    // in every frame.
    bool HasOverflowed = false;
    DrawList List{Atlas};
    Gl::Texture AtlasTexture{glm::ivec2(UiAtlas::k_Side), GL_RGBA8};
    Gl::VertexArray Layout;
    Gl::Buffer Vertices;
    Gl::Buffer Indices;
    // The program under the empty key reads the kind from each vertex, for batches that mix kinds.
    std::map<std::optional<DrawList::Kind>, Gl::Program> Programs;
};

void UiRenderer::State::Collect(std::span<const UiDrawItem> items, const Mat4* worldToClip) {
    const Mat4 screenToClip = ScreenToClip();
    // The list is emptied first, so that Draw can repeat this for the same items.
    List.Clear();
    for (const UiDrawItem& item : items) {
        const Mat4* toClip = item.IsInWorld ? worldToClip : &screenToClip;
        // Without a world matrix, items in the world are left out. So are those whose alpha times
        // their colour's alpha is 0.
        if (!toClip || item.Alpha * item.Source->GetColor().A <= 0)
            continue;
        List.Begin({*toClip * item.World, item.Alpha, item.IsGreyed || item.Source->IsGreyscale(), item.Clip});
        Guarded("drawing a graphic", [&] { item.Source->Draw(List, item.Area); });
    }
}

void UiRenderer::State::Upload() {
    AtlasTexture.Bind();
    // Taking the patches empties the queue, so each is written once and the texture keeps it for
    // later frames.
    for (const UiAtlas::Patch& patch : Atlas.TakePatches())
        AtlasTexture.Write(patch.Corner, patch.Size, GL_RGBA, patch.Pixels.data());
    // A vertex array remembers the index buffer bound while it is bound itself, so it comes before
    // the uploads. The attributes refer to the vertex buffer bound when they are set, so they are
    // described last.
    Layout.Bind();
    Vertices.Upload(GL_ARRAY_BUFFER, std::span(List.Vertices()), GL_STREAM_DRAW);
    Indices.Upload(GL_ELEMENT_ARRAY_BUFFER, std::span(List.Indices()), GL_STREAM_DRAW);
    DescribeVertices();
}

const Gl::Program& UiRenderer::State::ProgramFor(std::optional<DrawList::Kind> kind) {
    if (const auto known = Programs.find(kind); known != Programs.end())
        return known->second;
    // For kind 1 the source begins with KIND as 1.0; without a kind, KIND stands for vKind and the
    // choice is made per pixel. The added .0 makes the side and the reach floating point in GLSL,
    // so both constants must be whole numbers.
    const std::string source = fmt::format("#define KIND {}\n#define ATLAS_SIDE {}.0\n#define FIELD_REACH {}.0\n{}",
                                           kind ? fmt::format("{}.0", static_cast<int>(*kind)) : "vKind",
                                           UiAtlas::k_Side, Font::k_FieldReach, k_FragmentShader);
    return Programs.try_emplace(kind, "canvas", k_VertexShader, source).first->second;
}

UiRenderer::UiRenderer() : m_State(std::make_unique<State>()) {}

// Defined here because the unique pointer can delete State only where that type is complete.
UiRenderer::~UiRenderer() = default;

UiRenderer::Counts UiRenderer::Draw(const Mat4* worldToClip) {
    State& state = *m_State;
    const std::vector<UiDrawItem> items = UiSystem::Get().VisibleGraphics();
    state.Collect(items, worldToClip);
    // A screen that needs more than the atlas holds gets a fresh one, and then ever coarser sprites, so that no glyph
    // or picture is left out. The detail stays until the atlas fills again.
    for (float detail = 1; state.Atlas.IsFull() && detail >= k_CoarsestSpriteDetail; detail /= 2) {
        // This runs up to three times, at details 1, 0.5 and 0.25. Clearing also discards the
        // patches still waiting, and collecting queues those that are needed again.
        state.Atlas.Clear(detail);
        state.Collect(items, worldToClip);
    }
    // The flag is raised by the same test that reads it, and the next statement lowers it once
    // everything fits, so a later overflow is logged again.
    if (state.Atlas.IsFull() && !std::exchange(state.HasOverflowed, true))
        Platform::Log::Error("The screen shows more than the UI atlas holds: some glyphs and pictures are left out");
    state.HasOverflowed = state.Atlas.IsFull();
    state.Upload();

    SetDrawingState();
    // Counts indices, as the batches lie one after another in the index buffer. After a batch of
    // 6, the next starts at byte 24.
    std::size_t drawn = 0;
    for (const DrawList::Batch& batch : state.List.Batches()) {
        state.ProgramFor(batch.OnlyKind).Use();
        // The index buffer is bound, so GL takes the offset into it in the place of a pointer.
        glDrawElements(
            GL_TRIANGLES, batch.IndexCount, GL_UNSIGNED_INT,
            reinterpret_cast<const void*>(drawn * sizeof(std::uint32_t))); // NOLINT(performance-no-int-to-ptr)
        drawn += static_cast<std::size_t>(batch.IndexCount);
    }
    glDisable(GL_BLEND);
    // Releasing the vertex array keeps later bindings of an index buffer from changing this
    // layout.
    glBindVertexArray(0);
    return {static_cast<int>(state.List.Batches().size()), static_cast<int>(drawn / 3)};
}

} // namespace Engine
