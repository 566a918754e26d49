/*
 * Builds two meshes for the ground: a grid coloured by noise, and the patches as flat fills with
 * faded borders. Describe reads and limits the fields, OnLoaded checks the paints, and Compose
 * builds both meshes anew at each call. Paints are resolved during building, so their colours are
 * fixed in the vertices.
 */
#include "engine/render/Ground.h"

#include "engine/content/Fields.h"
#include "engine/render/Noise.h"

namespace Engine {

REGISTER_CLASS(Ground);

namespace {

constexpr float k_CellSize = 24;
constexpr float k_LargestSize = 6000;
constexpr float k_Horizon = 6000; // beyond the mottled part

} // namespace

void Ground::Patch::Describe(Fields& fields) {
    Shape.Describe(fields);
    fields("color", Color);
    fields("edge", Edge);
    fields("opacity", Opacity);
    fields("feather", Feather);
}

void Ground::Describe(Fields& fields) {
    fields("size", m_Size);
    fields("color", m_Color);
    fields("light", m_Light);
    fields("dark", m_Dark);
    fields("mottleSize", m_MottleSize);
    fields("seed", m_Seed);
    fields("patches", m_Patches);
    // The upper limit also bounds the grid: at 6000, reach is 126, which makes 253 by 253 = 64009
    // vertices.
    fields.Check(m_Size >= 0 && m_Size <= k_LargestSize, "size", "a width from 0 to 6000");
    fields.Check(m_MottleSize >= 1, "mottleSize", "a width of at least 1");
}

void Ground::OnLoaded() {
    for (const Paint& paint : {m_Color, m_Light, m_Dark})
        paint.Check();
    for (const Patch& patch : m_Patches) {
        patch.Color.Check();
        patch.Edge.value_or(Paint()).Check();
    }
}

void Ground::Compose(std::vector<DrawItem>& items) {
    const MeshInstance instance{Object().WorldMatrix()};
    if (m_Size > 0)
        items.push_back({BuildLand(), instance, {DrawPass::Ground}});
    items.push_back({BuildPatches(), instance, {DrawPass::Paint}});
}

// A grid whose outermost ring of points is pushed out to the horizon.
SharedMesh Ground::BuildLand() const {
    const Color middle = m_Color.Resolve();
    const Color light = m_Light.Resolve();
    const Color dark = m_Dark.Resolve();
    const auto colorAt = [&](Vec2 point) {
        // The factors 0.8 and 0.6 turn the point without stretching it, since their squares add up
        // to 1. The noise is then not aligned with the grid.
        const Vec2 spot = Vec2(point.x * 0.8f + point.y * 0.6f, point.y * 0.8f - point.x * 0.6f) / m_MottleSize;
        // Two noises of 0.5 give 0.75 + 0.45 - 1.2 = 0, the plain middle colour.
        const float tone = 1.5f * Noise::Smooth(spot, m_Seed) + 0.9f * Noise::Smooth(spot * 2.9f, m_Seed + 1) - 1.2f;
        return Lerp(middle, tone > 0 ? light : dark, std::abs(tone));
    };
    // One step more than the size needs, for the outermost ring. A size of 2400 gives 51: index 50
    // lies at 1200, and index 51 at 1224 + 6000 = 7224.
    const int reach = CeilToInt(m_Size / 2 / k_CellSize) + 1;
    const auto coordinate = [&](int index) {
        return static_cast<float>(index) * (k_CellSize + (std::abs(index) == reach ? k_Horizon / reach : 0));
    };

    MeshBuilder builder;
    const auto across = static_cast<std::uint32_t>(2 * reach + 1);
    for (int row = -reach; row <= reach; ++row) {
        for (int column = -reach; column <= reach; ++column) {
            const Vec2 point(coordinate(column), coordinate(row));
            const std::uint32_t here = builder.AddVertex({{point.x, 0, point.y}, Axis::Up, colorAt(point)});
            if (row > -reach && column > -reach) {
                builder.Connect(here, here - across, here - across - 1);
                builder.Connect(here, here - across - 1, here - 1);
            }
        }
    }
    return builder.Build();
}

// All edges lie under all fills, so that paths join without a seam.
SharedMesh Ground::BuildPatches() const {
    MeshBuilder builder;
    for (const Patch& patch : m_Patches) {
        if (patch.Edge) {
            const Color edge = patch.Edge->Resolve();
            // With a feather of 2, the edge is solid from 0 to 2 and fades from 2 to 4, so the
            // fill fades out over solid edge colour.
            patch.Shape.AddBand(builder, 0, edge, patch.Feather, edge);
            patch.Shape.AddBand(builder, patch.Feather, edge, 2 * patch.Feather, edge.WithAlpha(0));
        }
    }
    for (const Patch& patch : m_Patches) {
        // Opacity thins the fill and leaves the edge as it is.
        const Color color = patch.Color.Resolve() * Color().WithAlpha(patch.Opacity);
        patch.Shape.AddFill(builder, 0, color);
        patch.Shape.AddBand(builder, 0, color, patch.Feather, color.WithAlpha(0));
    }
    return builder.Build();
}

} // namespace Engine
