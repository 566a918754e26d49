#pragma once

#include "engine/render/Gl.h"
#include "engine/render/Mesh.h"

#include <optional>
#include <span>
#include <unordered_map>

namespace Engine {

// What drawing knows of each shared mesh, for as long as someone else holds that mesh.
class MeshCache {
public:
    // A run is this many triangles in a row. A large mesh knows the bounds of each of its runs, so that a view that
    // sees only part of it can leave the rest out; a small one has none.
    static constexpr int k_RunTriangles = 256;
    static constexpr int k_LeastRunsToSplit = 4;

    const Bounds& BoundsOf(const SharedMesh& mesh) { return EntryOf(mesh).Extent; }
    std::span<const Bounds> RunsOf(const SharedMesh& mesh);

    // Binds its vertex array, whose attributes 0 to 2 are position, normal with glow, and colour.
    void Bind(const SharedMesh& mesh);

    void DropUnused();

private:
    struct Buffers {
        Gl::VertexArray Array;
        Gl::Buffer Vertices;
        Gl::Buffer Indices;
    };

    struct Entry {
        std::weak_ptr<const Mesh> Source;
        Bounds Extent;
        std::optional<std::vector<Bounds>> Runs;
        std::optional<Buffers> OnCard;
    };

    Entry& EntryOf(const SharedMesh& mesh);

    std::unordered_map<const Mesh*, Entry> m_Entries;
};

} // namespace Engine
