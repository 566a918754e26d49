#pragma once

#include "engine/render/Mesh.h"

#include <compare>

namespace Engine {

// What is drawn when, in this order. The three between Ground and Opaque are painted flat onto the ground, each item
// over the one before, and so need no height of their own.
enum class DrawPass : std::uint8_t { Ground, Paint, Water, Contact, Opaque, Blended, Additive };

struct DrawStyle {
    DrawPass Pass = DrawPass::Opaque;
    bool IsLit = true;
    bool CastsShadow = true; // only opaque things do

    bool ShowsInShadowMap() const { return CastsShadow && Pass == DrawPass::Opaque; }
    auto operator<=>(const DrawStyle&) const = default;
};

// One appearance of a mesh.
struct MeshInstance {
    Mat4 Matrix{1};
    Color Tint;
    Color Emission{0, 0, 0, 0};
    Color Rim{0, 0, 0, 0};
};

// Some of a mesh's triangles.
struct TriangleRange {
    int First = 0;
    int Count = 0;

    bool operator==(const TriangleRange&) const = default;
};

struct DrawItem {
    SharedMesh Mesh;
    MeshInstance Instance;
    DrawStyle Style;
};

} // namespace Engine
