#pragma once

#include "engine/render/MeshCache.h"
#include "engine/render/Renderer.h"

namespace Engine {

// What one view shows, gathered into as few instanced draw calls as its order allows.
class DrawQueue {
public:
    DrawQueue(MeshCache& meshes, const Mat4& viewProjection);

    // Those outside the view are left out.
    void Add(const SharedMesh& mesh, std::span<const MeshInstance> instances, DrawStyle style);
    void Add(const DrawItem& item) { Add(item.Mesh, {&item.Instance, 1}, item.Style); }

    // A part of a mesh that is already in world space, and known to be in view.
    void AddMerged(const SharedMesh& mesh, TriangleRange triangles, DrawStyle style);

    const Frustum& View() const { return m_View; }

    // Instances go to attributes 3 to 8: three rows of the matrix, tint, emission with "unlit", and rim.
    DrawStats Draw(Gl::Buffer& instanceBuffer, const std::function<void(DrawPass)>& beginPass);

private:
    struct Entry {
        DrawPass Pass;
        float Order; // within the pass
        SharedMesh Mesh;
        TriangleRange Triangles;
        bool IsMirrored;
        std::array<Vec4, 6> Attributes;
    };

    void PushSeenRuns(const SharedMesh& mesh, const MeshInstance& instance, DrawStyle style, float order);
    void Push(const SharedMesh& mesh, TriangleRange triangles, const MeshInstance& instance, DrawStyle style,
              float order);
    void Sort();
    void DrawRun(std::size_t first, std::size_t count, const Gl::Buffer& instanceBuffer);

    MeshCache& m_Meshes;
    Mat4 m_ViewProjection;
    Frustum m_View;
    std::vector<Entry> m_Entries;
};

} // namespace Engine
