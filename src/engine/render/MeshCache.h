#pragma once

#include "engine/render/Gl.h"
#include "engine/render/Mesh.h"

#include <optional>
#include <unordered_map>

namespace Engine {

// What drawing knows of each shared mesh, for as long as someone else holds that mesh.
class MeshCache {
public:
    const Bounds& BoundsOf(const SharedMesh& mesh) { return EntryOf(mesh).Extent; }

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
        std::optional<Buffers> OnCard;
    };

    Entry& EntryOf(const SharedMesh& mesh);

    std::unordered_map<const Mesh*, Entry> m_Entries;
};

} // namespace Engine
