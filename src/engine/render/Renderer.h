#pragma once

#include "engine/core/World.h"
#include "engine/render/DrawItem.h"
#include "engine/render/Picture.h"

namespace Engine {

class Camera;
class Drawable;

struct DrawStats {
    int DrawCalls = 0;
    int Triangles = 0;       // in view
    int ShadowTriangles = 0; // drawn once more, from the sun

    void operator+=(const DrawStats& more) {
        DrawCalls += more.DrawCalls;
        Triangles += more.Triangles;
        ShadowTriangles += more.ShadowTriangles;
    }
};

// Where an InstanceSource puts what it shows in the frame being drawn.
class InstanceSink {
public:
    virtual ~InstanceSink() = default;

    virtual const Camera& View() const = 0;
    virtual void Add(const SharedMesh& mesh, std::span<const MeshInstance> instances, DrawStyle style) = 0;
};

// Something whose looks differ in every frame, such as particles. It is asked only when a frame is drawn.
class InstanceSource {
public:
    virtual ~InstanceSource() = default;

    virtual void SubmitInstances(InstanceSink& sink) = 0;
};

// Draws the world. It touches no GL until the first frame is drawn; from then on that context must stay current for as
// long as the world lives.
class Renderer : public System {
public:
    Renderer();
    ~Renderer() override;

    static Renderer& Get() { return GetSystem<Renderer>(); }

    // Draws the main camera's view and then the canvases into the window, which needs neither depth nor samples.
    // Throws a std::runtime_error of one line when the driver cannot do it.
    void DrawFrame();

    // Waits until the driver has really drawn it, for timing.
    void Finish();

    // The frame drawn last, as large as the window.
    const DrawStats& Stats() const { return m_Stats; }
    Picture ReadPixels() const;

    // A source is dropped by itself when it is destroyed.
    void AddSource(Ref<InstanceSource> source);
    void RemoveSource(Ref<InstanceSource> source);

private:
    friend class Drawable;

    struct Device;

    void Add(Drawable& drawable);
    void DropDestroyed();
    std::vector<Drawable*> ShownTo(const Camera& camera) const;

    std::vector<Ref<Drawable>> m_Drawables;
    std::size_t m_CountAtLastDrop = 0;
    std::vector<Ref<InstanceSource>> m_Sources;
    std::unique_ptr<Device> m_Device;
    DrawStats m_Stats;
};

} // namespace Engine
