/*
 * Collects triangles into a mesh, from single polygons up to lofts and copies of other meshes.
 * Flat faces go through AddPolygon, which gives each face its own vertices and cuts it into
 * triangles. Smooth sides add shared vertices and join them with ConnectLoop. AreaVector underlies
 * both: its direction gives the normals, and its length weighs them and finds faces too small to
 * keep.
 */
#include "engine/render/Mesh.h"

#include "engine/render/Solids.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

namespace {

// Faces and triangles below this area are dropped, as their normals would be unreliable.
constexpr float k_LeastArea = 1e-7f;

// Neighbouring bands of a smooth loft that bend by more than about 50 degrees keep a crease between them.
constexpr float k_CreaseCosine = 0.62f;

// Whether the corner `at` of what is left of a polygon can be cut off.
bool IsEar(std::span<const Vec3> corners, const std::vector<std::uint32_t>& left, std::size_t at, const Vec3& normal) {
    const Vec3& a = corners[left[(at + left.size() - 1) % left.size()]];
    const Vec3& b = corners[left[at]];
    const Vec3& c = corners[left[(at + 1) % left.size()]];
    const auto side = [&](const Vec3& from, const Vec3& to, const Vec3& point) {
        return glm::dot(glm::cross(to - from, point - from), normal);
    };
    // The corner must not bend inward, and no other point may lie in or on the triangle. Points in
    // the same place as one of its corners do not count, so an outline may touch itself there.
    return side(a, b, c) >= 0 && std::ranges::none_of(left, [&](std::uint32_t index) {
               const Vec3& point = corners[index];
               return point != a && point != b && point != c && side(a, b, point) >= 0 && side(b, c, point) >= 0 &&
                      side(c, a, point) >= 0;
           });
}

// For each point of the band between two rings, the sum of the faces beside it, weighted by their area.
std::vector<Vec3> BandNormals(const MeshBuilder::Ring& low, const MeshBuilder::Ring& high) {
    std::vector<Vec3> normals(low.size());
    for (std::size_t i = 0; i < low.size(); ++i) {
        const std::size_t next = (i + 1) % low.size();
        // Left unnormalized, so that a large face pulls the normal more than a small one.
        const Vec3 face = AreaVector(std::array{low[i], low[next], high[next], high[i]});
        normals[i] += face;
        normals[next] += face;
    }
    return normals;
}

} // namespace

Vec3 AreaVector(std::span<const Vec3> corners) {
    Vec3 sum;
    // A fan from the first corner. Where a polygon is concave, triangles that turn the other way
    // subtract, so the sum is still right.
    for (std::size_t i = 2; i < corners.size(); ++i)
        sum += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    return sum * 0.5f;
}

Mat4 PlacementMatrix(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    // Scales first, then turns, then moves: with a scale of 2, no turn and a position of (5, 0,
    // 0), the point (1, 0, 0) lands at (7, 0, 0).
    return glm::scale(glm::translate(Mat4(1), position) * glm::mat4_cast(rotation), scale);
}

Bounds Mesh::Measure() const {
    Bounds bounds;
    for (const Vertex& vertex : Vertices)
        bounds.Add(vertex.Position);
    return bounds;
}

void MeshBuilder::AddTriangle(const Vec3& a, const Vec3& b, const Vec3& c, const Color& color) {
    AddPolygon(std::array{a, b, c}, color);
}

void MeshBuilder::AddQuad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Color& color) {
    AddPolygon(std::array{a, b, c, d}, color);
}

void MeshBuilder::AddPolygon(std::span<const Vec3> corners, const Color& color) {
    const Vec3 area = AreaVector(corners);
    if (glm::length(area) < k_LeastArea)
        return;
    const Vec3 normal = glm::normalize(area);
    const auto first = static_cast<std::uint32_t>(m_Mesh.Vertices.size());
    std::vector<std::uint32_t> left;
    for (std::uint32_t i = 0; i < corners.size(); ++i) {
        // Repeated corners get a vertex too, so that first + i holds for every corner; they are
        // only kept out of the cutting.
        AddVertex({corners[i], normal, color});
        if (corners[i] != corners[(i + 1) % corners.size()])
            left.push_back(i);
    }
    // A polygon that crosses itself can run out of ears; a corner is then cut off regardless.
    for (std::size_t at = 0, misses = 0; left.size() >= 3; at = (at + 1) % left.size()) {
        // `misses` counts the corners refused since the last cut. Once all that are left have been
        // refused, the next is cut anyway, so the loop ends.
        if (!IsEar(corners, left, at, normal) && ++misses <= left.size())
            continue;
        // A square is cut into corners 3, 0, 1 and then 1, 2, 3. After a cut the loop skips one
        // corner, which spreads the cuts around the polygon.
        Connect(first + left[(at + left.size() - 1) % left.size()], first + left[at],
                first + left[(at + 1) % left.size()]);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
        misses = 0;
    }
}

std::uint32_t MeshBuilder::AddVertex(const Vertex& vertex) {
    m_Mesh.Vertices.push_back(vertex);
    return static_cast<std::uint32_t>(m_Mesh.Vertices.size() - 1);
}

void MeshBuilder::Connect(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const auto& vertices = m_Mesh.Vertices;
    // An index without a vertex throws here, so vertices must be added before they are connected.
    const std::array corners{vertices.at(a).Position, vertices.at(b).Position, vertices.at(c).Position};
    if (glm::length(AreaVector(corners)) >= k_LeastArea)
        m_Mesh.Indices.insert(m_Mesh.Indices.end(), {a, b, c});
}

void MeshBuilder::ConnectLoop(std::uint32_t first, std::uint32_t pairCount) {
    for (std::uint32_t i = 0; i < pairCount; ++i) {
        const std::uint32_t here = first + 2 * i;
        // The last pair joins the first: with 3 pairs from 10, the vertices 14 and 15 connect to
        // 10 and 11.
        const std::uint32_t next = first + 2 * ((i + 1) % pairCount);
        Connect(here, next, next + 1);
        Connect(here, next + 1, here + 1);
    }
}

void MeshBuilder::AddLoft(std::span<const Ring> rings, const Color& color, Shading shading) {
    if (rings.size() < 2)
        return;
    // Rings run clockwise from above, so the bottom one is reversed to face down. A ring drawn
    // together to a point has no area and gets no cap, which makes a tip.
    AddPolygon(Ring(rings.front().rbegin(), rings.front().rend()), color);
    AddPolygon(rings.back(), color);
    AddSides(rings, color, shading);
}

void MeshBuilder::AddSides(std::span<const Ring> rings, const Color& color, Shading shading) {
    if (shading == Shading::Smooth && !rings.empty())
        AddSmoothSides(rings, color);
    else
        AddFlatSides(rings, color);
}

void MeshBuilder::AddFlatSides(std::span<const Ring> rings, const Color& color) {
    for (std::size_t band = 0; band + 1 < rings.size(); ++band) {
        const Ring& low = rings[band];
        const Ring& high = rings[band + 1];
        for (std::size_t i = 0; i < low.size(); ++i) {
            const std::size_t next = (i + 1) % low.size();
            // Where one ring is a single point, two corners coincide and AddPolygon makes a
            // triangle.
            AddQuad(low[i], low[next], high[next], high[i], color);
        }
    }
}

void MeshBuilder::AddSmoothSides(std::span<const Ring> rings, const Color& color) {
    std::vector<std::vector<Vec3>> normals;
    for (std::size_t band = 0; band + 1 < rings.size(); ++band)
        normals.push_back(BandNormals(rings[band], rings[band + 1]));

    const auto blend = [&](std::size_t band, std::size_t neighbour, std::size_t point) {
        const Vec3 own = normals[band][point];
        // For the first band, band - 1 wraps round to a huge number and fails this test, just as
        // the one after the last does. The zero vector then leaves the band's own normal.
        const Vec3 other = neighbour < normals.size() ? normals[neighbour][point] : Vec3();
        // A bend of 45 degrees has a cosine of 0.71 and is blended; one of 60 has 0.5 and stays
        // sharp. Both bands at a ring add the same two sums, so a blended ring shows no seam.
        return Normalized(glm::dot(Normalized(own), Normalized(other)) > k_CreaseCosine ? own + other : own);
    };
    const auto count = static_cast<std::uint32_t>(rings.front().size());
    for (std::size_t band = 0; band < normals.size(); ++band) {
        const auto first = static_cast<std::uint32_t>(m_Mesh.Vertices.size());
        for (std::size_t i = 0; i < count; ++i) {
            // Each band has its own copy of the ring it shares with the next, since a crease needs
            // two normals at one place.
            AddVertex({rings[band][i], blend(band, band - 1, i), color});
            AddVertex({rings[band + 1][i], blend(band, band + 1, i), color});
        }
        ConnectLoop(first, count);
    }
}

void MeshBuilder::AddBox(const Vec3& center, const Vec3& size, const Color& color, const Quat& rotation) {
    // The box is placed by the middle of its base, so half the height is taken off along the
    // turned up axis. A box 10 high around (0, 5, 0) starts at the origin.
    const Vec3 base = center - rotation * Vec3(0, size.y / 2, 0);
    Append(Solids::Box(size), PlacementMatrix(base, rotation), color);
}

void MeshBuilder::AddSphere(const Vec3& center, float radius, const Color& color, int segments, Shading shading) {
    Append(Solids::Sphere(Vec3(radius), segments, shading), PlacementMatrix(center), color);
}

void MeshBuilder::Append(const Mesh& mesh, const Mat4& matrix, const Color& tint) {
    const glm::mat3 turn(matrix);
    // Mirroring reverses the order in which corners are seen. Two indices of each triangle are
    // swapped and the normals negated to make up for it: with a scale of (-1, 1, 1), the normal
    // (1, 0, 0) becomes (-1, 0, 0).
    const bool isMirrored = glm::determinant(turn) < 0;
    // Cofactors turn normals as the inverse transpose does, and exist for a matrix that flattens, too.
    const glm::mat3 normalTurn =
        glm::mat3(glm::cross(turn[1], turn[2]), glm::cross(turn[2], turn[0]), glm::cross(turn[0], turn[1])) *
        (isMirrored ? -1.0f : 1.0f);

    // Indices of the copied mesh count from 0 and are shifted by the vertices already here. They
    // are added without the area test of Connect.
    const auto first = static_cast<std::uint32_t>(m_Mesh.Vertices.size());
    for (const Vertex& vertex : mesh.Vertices)
        AddVertex({Vec3(matrix * Vec4(vertex.Position, 1)), Normalized(normalTurn * vertex.Normal), vertex.Color * tint,
                   vertex.Glow});
    for (std::size_t i = 0; i + 2 < mesh.Indices.size(); i += 3)
        m_Mesh.Indices.insert(m_Mesh.Indices.end(),
                              {first + mesh.Indices[i], first + mesh.Indices[i + (isMirrored ? 2 : 1)],
                               first + mesh.Indices[i + (isMirrored ? 1 : 2)]});
}

} // namespace Engine
