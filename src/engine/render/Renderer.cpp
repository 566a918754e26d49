#include "engine/render/Renderer.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Environment.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/ScreenEffect.h"
#include "engine/render/ScreenEffectPass.h"
#include "engine/render/UiRenderer.h"

namespace Engine {

namespace {

// The least that every OpenGL ES 3.0 driver offers.
constexpr int k_Samples = 4;

// The scene is drawn with several samples a pixel. The canvases smooth their own edges and go on top of the result.
// Samples resolve only into a picture of their own format, which the window's need not be: hence the frame between.
struct Targets {
    explicit Targets(glm::ivec2 size)
        : Size(size), SampledColor(size, GL_RGBA8, k_Samples), SampledDepth(size, GL_DEPTH_COMPONENT24, k_Samples),
          FrameColor(size, GL_RGBA8) {
        Sampled.Attach(GL_COLOR_ATTACHMENT0, SampledColor);
        Sampled.Attach(GL_DEPTH_ATTACHMENT, SampledDepth);
        Frame.Attach(GL_COLOR_ATTACHMENT0, FrameColor);
    }

    glm::ivec2 Size;
    Gl::Renderbuffer SampledColor;
    Gl::Renderbuffer SampledDepth;
    Gl::Renderbuffer FrameColor;
    Gl::Framebuffer Sampled;
    Gl::Framebuffer Frame;
};

// The bars around a picture that does not fill the window: dusk from top to bottom, in bands too fine to see.
constexpr int k_BarBands = 64;
constexpr Color k_BarTop{0.23f, 0.18f, 0.36f, 1};
constexpr Color k_BarBottom{0.11f, 0.07f, 0.2f, 1};
// A wooden rim around the picture, in window pixels for each 720 of the window's height.
constexpr Color k_Rim{0.91f, 0.65f, 0.37f, 1};
constexpr Color k_RimShade{0.43f, 0.25f, 0.13f, 1};
constexpr float k_RimPixels = 4;

void ClearIn(const Rect& area, const Color& color) {
    glScissor(FloorToInt(area.Min.x), FloorToInt(area.Min.y), CeilToInt(area.Size().x), CeilToInt(area.Size().y));
    glClearColor(color.R, color.G, color.B, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void ClearBars(const Rect& viewport) {
    const Vec2 window(Screen::Get().WindowPixels());
    glEnable(GL_SCISSOR_TEST);
    for (int band = 0; band < k_BarBands; ++band) {
        const float low = window.y * static_cast<float>(band) / k_BarBands;
        const float high = window.y * static_cast<float>(band + 1) / k_BarBands;
        ClearIn({{0, low}, {window.x, high}},
                Lerp(k_BarBottom, k_BarTop, (static_cast<float>(band) + 0.5f) / k_BarBands));
    }
    const float rim = std::max(2.0f, std::round(k_RimPixels * window.y / 720));
    ClearIn({viewport.Min - Vec2(rim * 1.5f), viewport.Max + Vec2(rim * 1.5f)}, k_RimShade);
    ClearIn({viewport.Min - Vec2(rim), viewport.Max + Vec2(rim)}, k_Rim);
}

// The picture gets the colour of the sky, and the bars around it frame it.
void Clear(const Gl::Framebuffer& target) {
    const Rect viewport = Screen::Get().Viewport();
    target.Bind();
    glDepthMask(GL_TRUE);
    glDisable(GL_SCISSOR_TEST);
    if (viewport.Size() != Vec2(Screen::Get().WindowPixels())) {
        ClearBars(viewport);
        glScissor(ToInt(viewport.Min.x), ToInt(viewport.Min.y), ToInt(viewport.Size().x), ToInt(viewport.Size().y));
    }
    const Atmosphere& air = Environment::Current();
    const Color sky = air.Sky.value_or(air.Haze);
    glClearColor(sky.R, sky.G, sky.B, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

} // namespace

struct Renderer::Device {
    SceneRenderer Scene;
    UiRenderer Ui;
    std::optional<Targets> Pictures;
    std::optional<ScreenEffectPass> EffectPass;

    // From the samples to the frame, through the camera's effect if it has one.
    void Resolve(const Camera& camera, const Targets& pictures) {
        const Ref<ScreenEffect> effect = camera.GetComponent<ScreenEffect>();
        if (!effect || !effect->IsEnabled())
            return Gl::Blit(pictures.Sampled.Id(), pictures.Frame.Id(), pictures.Size, GL_COLOR_BUFFER_BIT);
        if (!EffectPass || !EffectPass->Fits(effect->Shader(), pictures.Size))
            EffectPass.emplace(effect->Shader(), pictures.Size);
        EffectPass->Draw(pictures.Sampled, pictures.Frame);
    }
};

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

void Renderer::DrawFrame() {
    if (!m_Device) {
        Gl::RequireContext();
        m_Device = std::make_unique<Device>();
    }
    const glm::ivec2 size = Screen::Get().WindowPixels();
    std::optional<Targets>& pictures = m_Device->Pictures;
    if (!pictures || pictures->Size != size)
        pictures.emplace(size);
    const Targets& targets = *pictures;

    DropDestroyed();
    m_Stats = {};
    std::optional<Mat4> viewProjection;
    if (const Ref<Camera> camera = Camera::Main()) {
        viewProjection = camera->ViewProjection();
        Clear(targets.Sampled);
        m_Stats = m_Device->Scene.Draw(*camera, ShownTo(*camera), m_Sources, targets.Sampled);
        m_Device->Resolve(*camera, targets);
    } else {
        Clear(targets.Frame);
    }
    const UiRenderer::Counts ui = m_Device->Ui.Draw(viewProjection ? &*viewProjection : nullptr);
    m_Stats += {ui.DrawCalls, ui.Triangles};
    Gl::Blit(targets.Frame.Id(), 0, size, GL_COLOR_BUFFER_BIT);
}

void Renderer::Finish() {
    if (m_Device)
        glFinish();
}

Picture Renderer::ReadPixels() const {
    if (!m_Device)
        return {};
    const std::optional<Targets>& pictures = m_Device->Pictures;
    if (!pictures)
        return {};
    const Targets& targets = *pictures;
    const auto rowBytes = static_cast<std::size_t>(targets.Size.x) * 4;
    Picture picture{targets.Size.x, targets.Size.y};
    picture.Pixels.resize(rowBytes * static_cast<std::size_t>(picture.Height));
    targets.Frame.Bind();
    for (int row = 0; row < picture.Height; ++row)
        glReadPixels(0, picture.Height - 1 - row, picture.Width, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                     &picture.Pixels[rowBytes * static_cast<std::size_t>(row)]);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return picture;
}

void Renderer::AddSource(Ref<InstanceSource> source) {
    std::erase_if(m_Sources, [&](const Ref<InstanceSource>& other) { return !other || other == source; });
    m_Sources.push_back(source);
}

void Renderer::RemoveSource(Ref<InstanceSource> source) {
    std::erase(m_Sources, source);
}

// A game that is never drawn must not pile up handles.
void Renderer::Add(Drawable& drawable) {
    m_Drawables.emplace_back(drawable);
    if (m_Drawables.size() > 2 * m_CountAtLastDrop)
        DropDestroyed();
}

void Renderer::DropDestroyed() {
    std::erase_if(m_Drawables, std::logical_not());
    std::erase_if(m_Sources, std::logical_not());
    m_CountAtLastDrop = m_Drawables.size();
}

std::vector<Drawable*> Renderer::ShownTo(const Camera& camera) const {
    std::vector<Drawable*> shown;
    for (const Ref<Drawable>& drawable : m_Drawables)
        if (drawable->IsActiveAndEnabled() && camera.CullingMask.Contains(drawable->Object().Layer()))
            shown.push_back(drawable.Get());
    return shown;
}

} // namespace Engine
