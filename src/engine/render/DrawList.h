#pragma once

#include "engine/core/Screen.h"

#include <optional>
#include <vector>

namespace Engine {

class Sprite;
class UiAtlas;
struct BoxStyle;
struct Glyph;

// The triangles of a frame's canvases, in drawing order. Clipping happens here, so it never costs a draw call.
class DrawList {
public:
    enum class Kind : std::uint8_t { Box, Picture, Glyph };

    // Colours are premultiplied RGBA bytes.
    struct Vertex {
        Vec4 Position;
        Vec2 Point; // from a box's centre, or in atlas texels
        float What = 0;
        Vec4 Shape;  // box: half its size, radius, outline. Glyph: growth in texels. Picture: greyness
        Vec4 Detail; // box: lip, gloss, shadow, shadow blur
        std::uint32_t Top = 0, Bottom = 0, Lip = 0, Outline = 0, Shadow = 0;
    };

    // Triangles for one draw call. Small shapes of all kinds share a batch; a large one is worth a leaner shader.
    struct Batch {
        std::optional<Kind> OnlyKind;
        int IndexCount = 0;
    };

    // How one graphic is placed and shown.
    struct Placement {
        Mat4 LocalToClip;
        float Alpha = 1;
        bool IsGreyscale = false;
        std::optional<Rect> Clip; // in screen units
    };

    explicit DrawList(UiAtlas& atlas) : m_Atlas(atlas) {}

    void Clear();
    void Begin(const Placement& placement);

    // Until the cut is lifted, only the side of a line through `point` that `inward` points to is drawn.
    void PushCut(Vec2 point, Vec2 inward) { m_Cuts.emplace_back(inward, -glm::dot(point, inward)); }
    void PushCuts(const Rect& area);
    void PopCuts(std::size_t count) { m_Cuts.resize(m_Cuts.size() - count); }

    // All in the graphic's own space. `growth` fattens a glyph, in font sizes.
    void AddBox(const Rect& area, const BoxStyle& style, const Color& tint);
    void AddPicture(const Rect& area, const Sprite& sprite, const Color& tint);
    void AddGlyph(const Glyph& glyph, Vec2 pen, float size, float growth, const Color& color);

    // A straight stroke with round ends, so that strokes which meet join without a gap.
    void AddLine(Vec2 from, Vec2 to, float width, const Color& color);

    const std::vector<Vertex>& Vertices() const { return m_Vertices; }
    const std::vector<std::uint32_t>& Indices() const { return m_Indices; }
    const std::vector<Batch>& Batches() const { return m_Batches; }

private:
    void CutToScreenRect(const Rect& area);
    bool CutOut(const Rect& area);
    bool CutPolygon();
    void Emit(Kind kind, const Rect& area, const Rect& points, Vertex vertex);
    Batch& BatchFor(Kind kind, const Rect& area);
    std::uint32_t Pack(Color color) const;

    UiAtlas& m_Atlas;
    Placement m_Placement;
    float m_PixelsPerUnit = 1;
    std::vector<Vec3> m_Cuts;
    std::vector<Vec2> m_Polygon;
    std::vector<Vec2> m_Scratch;

    std::vector<Vertex> m_Vertices;
    std::vector<std::uint32_t> m_Indices;
    std::vector<Batch> m_Batches;
};

} // namespace Engine
