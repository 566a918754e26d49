/*
 * Gathers the items of resting static drawables into chunks by style and strip of ground, and
 * hands back the rest to be drawn singly. Update comes first in a frame: it follows each
 * drawable's revision, inserts what has come to rest and withdraws what changed or is no longer
 * shown. A change merely clears a chunk's cached extent and mesh, and Within rebuilds them once a
 * view needs them. Changes to chunks that cast shadows also raise the shadow version.
 */
#include "engine/render/StaticBatches.h"

#include "engine/render/Drawable.h"

namespace Engine {

namespace {

constexpr float k_SquareSize = 56;
// A strip is 7 * 56 = 392 wide along X and 1.5 * 56 = 84 deep along Z, or three times that both
// ways for styles that cast no shadow.
constexpr float k_SquaresInStrip = 7;
// Deeper strips make fewer calls and draw more that is out of view at the top and bottom of the picture.
constexpr float k_StripDepthInSquares = 1.5f;
constexpr double k_SecondsToRest = 0.5;

// Cameras look down, so nobody sees a face that points this steeply at the ground.
constexpr float k_HiddenNormalY = -0.9f;

// Rounding down rather than towards zero keeps the squares beside the axes apart: x = -10 lies in
// square -1 and x = 10 in square 0.
std::pair<int, int> SquareOf(const Vec3& point) {
    return {FloorToInt(point.x / k_SquareSize), FloorToInt(point.z / k_SquareSize)};
}

bool CanMerge(const DrawItem& item) {
    const DrawPass pass = item.Style.Pass;
    // A piece carries a tint but neither emission nor rim, so an item that glows would lose its
    // glow in a merged mesh. A colour with an alpha of 0 counts as dark whatever its other parts
    // are.
    const auto isDark = [](const Color& color) { return ToRgb(color) * color.A == Vec3(); };
    return (pass == DrawPass::Ground || pass == DrawPass::Contact || pass == DrawPass::Opaque) &&
           isDark(item.Instance.Emission) && isDark(item.Instance.Rim);
}

// Deals the triangles of a long mesh out to the squares they lie in.
std::vector<SharedMesh> SplitBySquare(const Mesh& mesh, const Mat4& matrix) {
    // One square's part of the mesh. NewIndices leads from a vertex of the whole mesh to its copy
    // in this part.
    struct Share {
        Mesh Result;
        std::unordered_map<std::uint32_t, std::uint32_t> NewIndices;
    };
    std::map<std::pair<int, int>, Share> shares;
    for (std::size_t i = 0; i < mesh.Indices.size(); i += 3) {
        const std::span<const std::uint32_t> corners(&mesh.Indices[i], 3);
        Vec3 middle;
        for (const std::uint32_t corner : corners)
            middle += mesh.Vertices[corner].Position / 3.0f;
        // A triangle goes undivided to the square of its middle, so a share may stick out of its
        // square. The matrix serves to choose the square; the vertices stay in the mesh's own
        // space, and the caller places the shares with that same matrix.
        Share& share = shares[SquareOf(matrix * Vec4(middle, 1))];
        for (const std::uint32_t corner : corners) {
            // Corners that triangles share are copied once: triangles 5 6 7 and 7 6 9 become 0 1 2
            // and 2 1 3.
            const auto [entry, isNew] = share.NewIndices.emplace(corner, share.Result.Vertices.size());
            if (isNew)
                share.Result.Vertices.push_back(mesh.Vertices[corner]);
            share.Result.Indices.push_back(entry->second);
        }
    }
    std::vector<SharedMesh> meshes;
    meshes.reserve(shares.size());
    for (auto& [square, share] : shares)
        meshes.push_back(std::make_shared<const Mesh>(std::move(share.Result)));
    return meshes;
}

// Needs a mesh that is already placed, because the normals must be those of the world. A triangle
// goes only when all three corners face down, within about 26 degrees of straight down. Its
// vertices stay behind, unused by any index.
void DropUndersides(Mesh& mesh) {
    const auto facesDown = [&](std::uint32_t corner) { return mesh.Vertices[corner].Normal.y < k_HiddenNormalY; };
    std::vector<std::uint32_t> kept;
    for (std::size_t i = 0; i < mesh.Indices.size(); i += 3)
        if (const std::span corners(&mesh.Indices[i], 3); !std::ranges::all_of(corners, facesDown))
            kept.insert(kept.end(), corners.begin(), corners.end());
    mesh.Indices = std::move(kept);
}

} // namespace

std::vector<const DrawItem*> StaticBatches::Update(std::span<Drawable* const> shown, double now) {
    std::vector<const DrawItem*> loose;
    for (Drawable* drawable : shown) {
        const std::span<const DrawItem> items = drawable->Items();
        const Member* member = drawable->IsStatic() ? &Track(*drawable, now) : nullptr;
        if (member && member->IsMerged) {
            for (const std::size_t index : member->LooseItems)
                loose.push_back(&items[index]);
        } else {
            for (const DrawItem& item : items)
                loose.push_back(&item);
        }
    }
    // This relies on the marks that Track has just set, so it must follow the loop. The time is
    // stored last because Track still needs that of the previous update.
    DropHidden();
    m_LastUpdate = now;
    return loose;
}

const StaticBatches::Member& StaticBatches::Track(Drawable& drawable, double now) {
    const auto [entry, isNew] = m_Members.try_emplace(drawable.Life().Bits());
    Member& member = entry->second;
    if (!isNew && member.Revision != drawable.Revision()) {
        // The merged mesh shows the old state, so the pieces leave at once and the drawable is
        // drawn singly until it rests.
        Withdraw(drawable.Life(), member);
        // The change may be as old as the last frame drawn, which is long ago where frames are seldom drawn.
        member.RestsAt = m_LastUpdate + k_SecondsToRest;
    }
    member.Revision = drawable.Revision();
    member.IsShown = true;
    // A new member has a RestsAt of 0 and need not wait. After an update at 10.0, a change found
    // at 10.1 stays loose until 10.5, while one found at 13.0 is merged right away.
    if (!member.IsMerged && now >= member.RestsAt)
        Insert(drawable.Life(), member, drawable.Items());
    return member;
}

void StaticBatches::Insert(LifeId owner, Member& member, std::span<const DrawItem> items) {
    member.IsMerged = true;
    for (std::size_t index = 0; index < items.size(); ++index) {
        const DrawItem& item = items[index];
        if (!CanMerge(item)) {
            // An index is kept rather than a pointer, since Update asks the drawable for its items
            // anew in every frame.
            member.LooseItems.push_back(index);
            continue;
        }
        const Mat4& matrix = item.Instance.Matrix;
        const auto insert = [&](const SharedMesh& mesh, const Bounds& extent) {
            InsertPiece(member, item.Style, {owner, mesh, matrix, item.Instance.Tint, extent});
        };
        // The extent is measured in the world, and height does not count. Up to 112 across, a mesh
        // stays whole; a longer one would stretch its chunk's extent far out of its strip and be
        // drawn from everywhere.
        const Bounds extent = item.Mesh->Measure().Transformed(matrix);
        if (std::max(extent.Size().x, extent.Size().z) <= 2 * k_SquareSize)
            insert(item.Mesh, extent);
        else
            for (const SharedMesh& share : SplitBySquare(*item.Mesh, matrix))
                insert(share, share->Measure().Transformed(matrix));
    }
}

void StaticBatches::InsertPiece(Member& member, DrawStyle style, Piece piece) {
    if (piece.Extent.IsEmpty())
        return;
    // Flat and small things have few triangles, so larger strips save calls and cost little.
    const float coarseness = style.ShowsInShadowMap() ? 1 : 3;
    // The centre alone picks the strip. A centre at x = 800, z = 100 gives 800 / 392 and 100 / 84,
    // hence strip (2, 1); with a coarseness of 3 it is (0, 0).
    const auto [x, z] = SquareOf(piece.Extent.Center() / Vec3(k_SquaresInStrip, 1, k_StripDepthInSquares) / coarseness);
    const ChunkKey key{style, x, z};
    m_Chunks[key].Pieces.push_back(std::move(piece));
    // The chunk must exist by now, because MarkChanged looks it up with at(), which throws for an
    // unknown key.
    MarkChanged(key);
    // A key is listed once even if several pieces share the chunk. Withdraw may erase the chunk at
    // the first mention, and a second would then fail.
    if (std::ranges::find(member.Chunks, key) == member.Chunks.end())
        member.Chunks.push_back(key);
}

void StaticBatches::Withdraw(LifeId owner, Member& member) {
    for (const ChunkKey& key : member.Chunks) {
        MarkChanged(key);
        std::vector<Piece>& pieces = m_Chunks.at(key).Pieces;
        std::erase_if(pieces, [&](const Piece& piece) { return piece.Owner == owner; });
        if (pieces.empty())
            m_Chunks.erase(key);
    }
    member.Chunks.clear();
    member.LooseItems.clear();
    member.IsMerged = false;
}

void StaticBatches::MarkChanged(const ChunkKey& key) {
    Chunk& chunk = m_Chunks.at(key);
    chunk.Extent.reset();
    chunk.Merged.reset();
    if (std::get<DrawStyle>(key).ShowsInShadowMap())
        ++m_ShadowVersion;
}

void StaticBatches::DropHidden() {
    for (auto entry = m_Members.begin(); entry != m_Members.end();) {
        // The mark is read and lowered in one go, so a drawable has to be shown again in the next
        // frame to stay. One that skips a frame is forgotten and starts over as new.
        if (std::exchange(entry->second.IsShown, false)) {
            ++entry;
        } else {
            Withdraw(LifeId::FromBits(entry->first), entry->second);
            entry = m_Members.erase(entry);
        }
    }
}

std::vector<StaticBatches::Stretch> StaticBatches::Within(const Frustum& view) {
    const auto isSeen = [&](const Piece& piece) { return view.Touches(piece.Extent); };
    std::vector<Stretch> stretches;
    for (auto& [key, chunk] : m_Chunks) {
        // The extent of a chunk can touch the view where none of its pieces does, and then merging
        // would be wasted.
        if (!view.Touches(chunk.Measure()) || std::ranges::none_of(chunk.Pieces, isSeen))
            continue;
        // This has to come before the ranges are read, since merging sorts the pieces and sets
        // their triangles.
        if (!chunk.Merged)
            chunk.Merge();
        const TriangleRange first = std::ranges::find_if(chunk.Pieces, isSeen)->Triangles;
        const TriangleRange last = std::find_if(chunk.Pieces.rbegin(), chunk.Pieces.rend(), isSeen)->Triangles;
        // The stretch includes unseen pieces in between. From a first piece at 100 to a last one
        // at 300 with 50 triangles, it is 250 long.
        stretches.push_back(
            {chunk.Merged, {first.First, last.First + last.Count - first.First}, std::get<DrawStyle>(key)});
    }
    return stretches;
}

const Bounds& StaticBatches::Chunk::Measure() {
    if (!Extent) {
        Extent.emplace();
        for (const Piece& piece : Pieces) {
            Extent->Add(piece.Extent.Min);
            Extent->Add(piece.Extent.Max);
        }
    }
    return *Extent;
}

void StaticBatches::Chunk::Merge() {
    // A strip is longest along X, so this order puts pieces that are in view together close to
    // each other in the mesh.
    std::ranges::stable_sort(Pieces, {}, [](const Piece& piece) { return piece.Extent.Center().x; });
    MeshBuilder all;
    for (Piece& piece : Pieces) {
        MeshBuilder one;
        one.Append(*piece.Mesh, piece.Matrix, piece.Tint);
        Mesh placed = one.Take();
        DropUndersides(placed);
        // The count so far is where this piece begins, so it is taken before appending, and after
        // the undersides are gone.
        piece.Triangles = {all.Peek().TriangleCount(), placed.TriangleCount()};
        all.Append(placed);
    }
    Merged = all.Build();
}

} // namespace Engine
