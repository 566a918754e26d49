#pragma once

#include "engine/core/Ref.h"
#include "engine/render/DrawItem.h"

#include <map>
#include <optional>
#include <unordered_map>

namespace Engine {

class Drawable;

// Merges static things into one mesh for each style and strip of the ground, when that strip first comes into view.
// Within a strip they lie in order, so that the stretch that is in view can be drawn alone, in one call.
class StaticBatches {
public:
    struct Stretch {
        SharedMesh Mesh;
        TriangleRange Triangles;
        DrawStyle Style;
    };

    // Takes all that shows in this frame, and gives back the items that must be drawn on their own.
    std::vector<const DrawItem*> Update(std::span<Drawable* const> shown, double now);

    // What a view needs of the merged meshes.
    std::vector<Stretch> Within(const Frustum& view);

    // Grows whenever they would cast other shadows.
    std::uint64_t ShadowVersion() const { return m_ShadowVersion; }

private:
    using ChunkKey = std::tuple<DrawStyle, int, int>;

    struct Piece {
        LifeId Owner;
        SharedMesh Mesh;
        Mat4 Matrix;
        Color Tint;
        Bounds Extent;
        TriangleRange Triangles; // in its chunk's merged mesh
    };

    struct Chunk {
        std::vector<Piece> Pieces;
        std::optional<Bounds> Extent;
        SharedMesh Merged;

        const Bounds& Measure();
        void Merge();
    };

    struct Member {
        std::uint32_t Revision = 0;
        double RestsAt = 0;
        bool IsMerged = false;
        bool IsShown = false;
        std::vector<ChunkKey> Chunks;
        std::vector<std::size_t> LooseItems;
    };

    const Member& Track(Drawable& drawable, double now);
    void Insert(LifeId owner, Member& member, std::span<const DrawItem> items);
    void InsertPiece(Member& member, DrawStyle style, Piece piece);
    void Withdraw(LifeId owner, Member& member);
    void MarkChanged(const ChunkKey& key);
    void DropHidden();

    std::map<ChunkKey, Chunk> m_Chunks;
    std::unordered_map<std::uint64_t, Member> m_Members; // by the life of their drawables
    double m_LastUpdate = 0;
    std::uint64_t m_ShadowVersion = 0;
};

} // namespace Engine
