/*
 * Gathers mesh instances that touch the view, sorts them and draws them in instanced calls. Add
 * and AddMerged append entries; Draw sorts these, uploads their attributes as one array in the
 * sorted order and joins neighbours that agree in pass, mesh, triangles and mirroring. The entries
 * stay in the queue after Draw.
 */
#include "engine/render/DrawQueue.h"

namespace Engine {

DrawQueue::DrawQueue(MeshCache& meshes, const Mat4& viewProjection)
    : m_Meshes(meshes), m_ViewProjection(viewProjection), m_View(viewProjection) {}

// A blended call is ordered by the negated clip w of its first instance: one at w = 30 gets -30
// and comes before one at 10, so the farther is painted first.
void DrawQueue::Add(const SharedMesh& mesh, std::span<const MeshInstance> instances, DrawStyle style) {
    if (!mesh || instances.empty())
        return;
    // Instances given together share one distance, so that they stay one call.
    const float order = style.Pass == DrawPass::Blended ? -(m_ViewProjection * instances.front().Matrix[3]).w : 0;
    const Bounds& bounds = m_Meshes.BoundsOf(mesh);
    for (const MeshInstance& instance : instances)
        if (m_View.Touches(bounds.Transformed(instance.Matrix)))
            PushSeenRuns(mesh, instance, style, order);
}

// A large mesh that is partly in view gives only the stretches of its triangles that are, in their own order, so that
// painted layers still cover each other as they were made.
void DrawQueue::PushSeenRuns(const SharedMesh& mesh, const MeshInstance& instance, DrawStyle style, float order) {
    // A mesh without runs is pushed whole.
    const std::span<const Bounds> runs = m_Meshes.RunsOf(mesh);
    const int triangles = mesh->TriangleCount();
    if (runs.empty())
        return Push(mesh, {0, triangles}, instance, style, order);
    std::optional<int> stretchStart;
    // One step past the last run counts as unseen, which closes a stretch that reaches the mesh's
    // end.
    for (std::size_t i = 0; i <= runs.size(); ++i) {
        const bool isSeen = i < runs.size() && m_View.Touches(runs[i].Transformed(instance.Matrix));
        // The last run may be short. If runs held 100 triangles and the mesh 250, with the last
        // two runs in view, the stretch would start at 100 and have min(300, 250) - 100 = 150.
        const int first = static_cast<int>(i) * MeshCache::k_RunTriangles;
        if (isSeen && !stretchStart)
            stretchStart = first;
        if (!isSeen && stretchStart)
            Push(mesh, {*stretchStart, std::min(first, triangles) - *stretchStart}, instance, style, order);
        if (!isSeen)
            stretchStart.reset();
    }
}

void DrawQueue::AddMerged(const SharedMesh& mesh, TriangleRange triangles, DrawStyle style) {
    Push(mesh, triangles, {}, style, 0);
}

void DrawQueue::Push(const SharedMesh& mesh, TriangleRange triangles, const MeshInstance& instance, DrawStyle style,
                     float order) {
    // GLM stores columns, so the transpose yields rows. The fourth is left out, being 0, 0, 0, 1
    // for an affine matrix.
    const Mat4 rows = glm::transpose(instance.Matrix);
    const Vec4 emission(ToRgb(instance.Emission) * instance.Emission.A, style.IsLit ? 0 : 1);
    const Vec4 rim(ToRgb(instance.Rim) * instance.Rim.A, 0);
    const std::array attributes{rows[0], rows[1], rows[2], ToRgba(instance.Tint), emission, rim};
    // A negative determinant means that the matrix mirrors, which turns the triangles' winding
    // round. Transposing does not change it.
    m_Entries.push_back({style.Pass, order, mesh, triangles, glm::determinant(glm::mat3(rows)) < 0, attributes});
}

// Where order does not show, equal meshes come together, in the order in which each was first added.
void DrawQueue::Sort() {
    std::map<std::tuple<const Mesh*, int, int>, float> ranks;
    for (Entry& entry : m_Entries) {
        // These three passes keep the order from Push. Paint and Water have 0 throughout, so the
        // stable sort leaves them as they were added.
        if (entry.Pass != DrawPass::Paint && entry.Pass != DrawPass::Water && entry.Pass != DrawPass::Blended) {
            const auto key = std::tuple(entry.Mesh.get(), entry.Triangles.First, entry.Triangles.Count);
            // The first mesh and range gets rank 0, the next new one 1. Mirrored instances of the
            // first sort at 0.5, next to the others but apart, as they need a call of their own.
            const float rank = ranks.emplace(key, static_cast<float>(ranks.size())).first->second;
            entry.Order = rank + (entry.IsMirrored ? 0.5f : 0);
        }
    }
    std::ranges::stable_sort(m_Entries, {}, [](const Entry& entry) { return std::pair(entry.Pass, entry.Order); });
}

DrawStats DrawQueue::Draw(Gl::Buffer& instanceBuffer, const std::function<void(DrawPass)>& beginPass) {
    Sort();
    std::vector<Vec4> attributes;
    for (const Entry& entry : m_Entries)
        attributes.insert(attributes.end(), entry.Attributes.begin(), entry.Attributes.end());
    instanceBuffer.Upload<Vec4>(GL_ARRAY_BUFFER, attributes, GL_STREAM_DRAW);

    DrawStats stats;
    for (std::size_t first = 0, end = 0; first < m_Entries.size(); first = end) {
        const Entry& head = m_Entries[first];
        // Only neighbours are joined, so equal meshes with something between them in an ordered
        // pass stay separate calls.
        while (end < m_Entries.size() && m_Entries[end].Pass == head.Pass && m_Entries[end].Mesh == head.Mesh &&
               m_Entries[end].Triangles == head.Triangles && m_Entries[end].IsMirrored == head.IsMirrored)
            ++end;
        // A pass without entries is not announced.
        if (first == 0 || m_Entries[first - 1].Pass != head.Pass)
            beginPass(head.Pass);
        DrawRun(first, end - first, instanceBuffer);
        ++stats.DrawCalls;
        stats.Triangles += head.Triangles.Count * static_cast<int>(end - first);
    }
    // Later attribute changes would otherwise land in the last mesh's vertex array.
    glBindVertexArray(0);
    return stats;
}

void DrawQueue::DrawRun(std::size_t first, std::size_t count, const Gl::Buffer& instanceBuffer) {
    constexpr GLuint k_FirstAttribute = 3;
    constexpr std::size_t k_Stride = sizeof(Entry::Attributes);
    const Entry& head = m_Entries[first];
    // The mesh is bound first, since the attribute pointers are recorded in the vertex array bound
    // at that time, together with the instance buffer.
    m_Meshes.Bind(head.Mesh);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer.Id());
    // OpenGL ES 3.0 has no first-instance argument, so the offset does its work: a run that starts
    // at entry 10 begins at byte 10 * 96 = 960.
    for (GLuint i = 0; i < head.Attributes.size(); ++i)
        Gl::SetAttribute(k_FirstAttribute + i, 4, GL_FLOAT, k_Stride, first * k_Stride + i * sizeof(Vec4), 1);
    glFrontFace(head.IsMirrored ? GL_CCW : GL_CW);
    // A triangle takes three indices of 4 bytes, so First = 100 skips 1200 bytes.
    const std::size_t skippedBytes = static_cast<std::size_t>(head.Triangles.First) * 3 * sizeof(std::uint32_t);
    // The index buffer is bound, so GL takes the offset into it in the place of a pointer.
    glDrawElementsInstanced(GL_TRIANGLES, head.Triangles.Count * 3, GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(skippedBytes), // NOLINT(performance-no-int-to-ptr)
                            static_cast<GLsizei>(count));
}

} // namespace Engine
