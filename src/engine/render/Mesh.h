#pragma once

#include "engine/render/Bounds.h"

#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace Engine {

struct Vertex {
    Vec3 Position;
    Vec3 Normal = Axis::Up;
    Engine::Color Color;
    float Glow = 0; // 1 shows the colour as it is, whatever the light
};

// Coloured triangles. The front of a triangle a, b, c faces along cross(b - a, c - a): it is seen clockwise.
struct Mesh {
    std::vector<Vertex> Vertices;
    std::vector<std::uint32_t> Indices;

    int TriangleCount() const { return static_cast<int>(Indices.size() / 3); }
    Bounds Measure() const;
};

// A finished mesh never changes, so it can be shared and kept on the graphics card for as long as someone holds it.
using SharedMesh = std::shared_ptr<const Mesh>;

enum class Shading { Flat, Smooth };

// Collects faces and solids into one mesh. Corners are given clockwise as seen from the front.
class MeshBuilder {
public:
    using Ring = std::vector<Vec3>;

    // Flat faces. One without an area is left out; a polygon may be concave.
    void AddTriangle(const Vec3& a, const Vec3& b, const Vec3& c, const Color& color);
    void AddQuad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Color& color);
    void AddPolygon(std::span<const Vec3> corners, const Color& color);

    // Faces that share their vertices.
    std::uint32_t AddVertex(const Vertex& vertex);
    void Connect(std::uint32_t a, std::uint32_t b, std::uint32_t c);

    // Closes a band through pairs of vertices, the lower or outer one first, that were added in a row from `first`.
    void ConnectLoop(std::uint32_t first, std::uint32_t pairCount);

    // A closed solid through rings of equally many points, from the bottom up, each clockwise as seen from above;
    // and the same with its ends left open.
    void AddLoft(std::span<const Ring> rings, const Color& color, Shading shading = Shading::Flat);
    void AddSides(std::span<const Ring> rings, const Color& color, Shading shading = Shading::Flat);

    // Solids around a centre.
    void AddBox(const Vec3& center, const Vec3& size, const Color& color, const Quat& rotation = Quat(1, 0, 0, 0));
    void AddSphere(const Vec3& center, float radius, const Color& color, int segments = 8,
                   Shading shading = Shading::Smooth);

    // A moved, tinted copy of another mesh. A mirroring matrix keeps the fronts outside.
    void Append(const Mesh& mesh, const Mat4& matrix = Mat4(1), const Color& tint = {});

    const Mesh& Peek() const { return m_Mesh; }

    // Both leave the builder empty.
    Mesh Take() { return std::exchange(m_Mesh, {}); }
    SharedMesh Build() { return std::make_shared<const Mesh>(Take()); }

private:
    void AddFlatSides(std::span<const Ring> rings, const Color& color);
    void AddSmoothSides(std::span<const Ring> rings, const Color& color);

    Mesh m_Mesh;
};

// Points out of the front of a polygon, and is as long as that is large.
Vec3 AreaVector(std::span<const Vec3> corners);

// Moves, turns and scales, as an object's placement does.
Mat4 PlacementMatrix(const Vec3& position, const Quat& rotation = Quat(1, 0, 0, 0), const Vec3& scale = Vec3(1));

} // namespace Engine
