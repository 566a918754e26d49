/*
 * Keeps what drawing derives from a mesh: its bounds, the bounds of its runs of triangles, and its
 * buffers on the graphics card. Each is found through EntryOf; runs and buffers are made at their
 * first use.
 */
#include "engine/render/MeshCache.h"

#include <glm/packing.hpp>

namespace Engine {

namespace {

// 20 bytes, with the normal and glow in one signed byte each.
struct PackedVertex {
    Vec3 Position;
    std::uint32_t NormalAndGlow;
    std::uint32_t Color;
};

std::vector<PackedVertex> Pack(const Mesh& mesh) {
    std::vector<PackedVertex> packed;
    packed.reserve(mesh.Vertices.size());
    for (const Vertex& vertex : mesh.Vertices)
        packed.push_back({vertex.Position, glm::packSnorm4x8(Vec4(vertex.Normal, vertex.Glow)),
                          glm::packUnorm4x8(ToRgba(vertex.Color))});
    return packed;
}

} // namespace

MeshCache::Entry& MeshCache::EntryOf(const SharedMesh& mesh) {
    Entry& entry = m_Entries[mesh.get()];
    // True for a new entry, and for one whose mesh is gone while another now lives at its address.
    // Replacing the whole entry keeps the old data from being used for the new mesh.
    if (entry.Source.expired())
        entry = {mesh, mesh->Measure()};
    return entry;
}

std::span<const Bounds> MeshCache::RunsOf(const SharedMesh& mesh) {
    std::optional<std::vector<Bounds>>& runs = EntryOf(mesh).Runs;
    if (!runs) {
        // Set even when the mesh is too small to split, so an empty list means that the work is
        // done.
        runs.emplace();
        const std::size_t runIndices = static_cast<std::size_t>(k_RunTriangles) * 3;
        if (mesh->Indices.size() >= runIndices * k_LeastRunsToSplit) {
            for (std::size_t first = 0; first < mesh->Indices.size(); first += runIndices) {
                Bounds& run = runs->emplace_back();
                for (std::size_t i = first; i < std::min(first + runIndices, mesh->Indices.size()); ++i)
                    run.Add(mesh->Vertices[mesh->Indices[i]].Position);
            }
        }
    }
    return *runs;
}

void MeshCache::Bind(const SharedMesh& mesh) {
    std::optional<Buffers>& buffers = EntryOf(mesh).OnCard;
    if (buffers) {
        buffers->Array.Bind();
        return;
    }
    // The array must be bound first: it records the index buffer and the attributes, so later
    // calls need to bind nothing else.
    buffers.emplace().Array.Bind();
    buffers->Indices.Upload<std::uint32_t>(GL_ELEMENT_ARRAY_BUFFER, mesh->Indices);
    buffers->Vertices.Upload<PackedVertex>(GL_ARRAY_BUFFER, Pack(*mesh));
    Gl::SetAttribute(0, 3, GL_FLOAT, sizeof(PackedVertex), offsetof(PackedVertex, Position));
    Gl::SetAttribute(1, 4, GL_BYTE, sizeof(PackedVertex), offsetof(PackedVertex, NormalAndGlow));
    Gl::SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(PackedVertex), offsetof(PackedVertex, Color));
}

void MeshCache::DropUnused() {
    // Erasing an entry deletes its GL objects, so the context must be current.
    std::erase_if(m_Entries, [](const auto& entry) { return entry.second.Source.expired(); });
}

} // namespace Engine
