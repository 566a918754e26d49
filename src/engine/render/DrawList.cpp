/*
 * Turns boxes, pictures, glyphs and lines into clipped triangles, their colours packed for the
 * shader. Begin comes first for a graphic: it sets the matrix, the scale in pixels and the screen
 * cuts that the Add methods read. An Add method lays a convex polygon in m_Polygon, trims it by
 * m_Cuts and appends what is left as a triangle fan, whose indices count towards the last batch.
 * Batches follow one another in drawing order, so a shape can join the last one or start a new
 * one, but not reach further back.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Bitmap.h"
#include "engine/render/UiAtlas.h"
#include "engine/text/Font.h"
#include "engine/ui/BoxStyle.h"

namespace Engine {
namespace {

constexpr float k_LargeShapePixels = 20000;
constexpr float k_LeastPixelsPerUnit = 1e-3f;
constexpr Color k_LipShade{0.72f, 0.7f, 0.76f, 1};

Rect Grown(const Rect& area, float margin) {
    return {area.Min - margin, area.Max + margin};
}

// At the graphic's origin, along the axis that is least foreshortened.
float PixelsPerLocalUnit(const Mat4& localToClip) {
    // Clip space runs from -1 to 1, two units across the viewport, so half its size turns clip
    // distances into pixels.
    const Vec2 halfViewport = Screen::Get().Viewport().Size() / 2.0f;
    const Vec4& origin = localToClip[3];
    // This is the rate at which x/w and y/w change at the origin. Without perspective axis.w is 0
    // and origin.w is 1, and it comes down to the axis's own length in pixels.
    const auto along = [&](const Vec4& axis) {
        return glm::length((Vec2(axis) - Vec2(origin) * axis.w / origin.w) / origin.w * halfViewport);
    };
    // An origin behind the camera gives 0, which CutOut and AddLine take as too small to draw.
    return origin.w > 0 ? std::max(along(localToClip[0]), along(localToClip[1])) : 0;
}

} // namespace

void DrawList::Clear() {
    m_Vertices.clear();
    m_Indices.clear();
    m_Batches.clear();
}

void DrawList::Begin(const Placement& placement) {
    m_Placement = placement;
    m_PixelsPerUnit = PixelsPerLocalUnit(placement.LocalToClip);
    // Cuts pushed for the graphic before are dropped here, so PushCut has to come after Begin.
    m_Cuts.clear();
    CutToScreenRect({{}, Screen::Get().Size()});
    if (placement.Clip)
        CutToScreenRect(*placement.Clip);
}

// Each side is a plane in clip space, and so a line on the graphic, in perspective too.
void DrawList::CutToScreenRect(const Rect& area) {
    const Vec2 size = Screen::Get().Size();
    // On a screen 800 units wide, x = 200 becomes 200 / 800 * 2 - 1 = -0.5.
    const Vec2 low = area.Min / size * 2.0f - 1.0f;
    const Vec2 high = area.Max / size * 2.0f - 1.0f;
    for (const Vec4& plane :
         {Vec4(1, 0, 0, -low.x), Vec4(-1, 0, 0, high.x), Vec4(0, 1, 0, -low.y), Vec4(0, -1, 0, high.y)}) {
        // A plane times the matrix gives the same plane in the graphic's space, as dot(plane, M *
        // p) equals dot(plane * M, p). The graphic lies at z = 0, so the z term drops out.
        const Vec4 local = plane * m_Placement.LocalToClip;
        m_Cuts.emplace_back(local.x, local.y, local.w);
    }
}

void DrawList::PushCuts(const Rect& area) {
    // These are four cuts, so PopCuts(4) lifts them again.
    PushCut(area.Min, {1, 0});
    PushCut(area.Min, {0, 1});
    PushCut(area.Max, {-1, 0});
    PushCut(area.Max, {0, -1});
}

void DrawList::AddBox(const Rect& area, const BoxStyle& style, const Color& tint) {
    const Vec2 half = area.Size() / 2.0f;
    if (half.x <= 0 || half.y <= 0)
        return;
    const bool hasShadow = style.Shadow != 0 || style.ShadowBlur > 0;
    // The polygon must also hold the blur and a pixel of soft edge. The scale may still be 0 here,
    // as CutOut tests it only later, hence the floor under the divisor.
    Rect reach = Grown(area, style.ShadowBlur / 2 + 1 / std::max(m_PixelsPerUnit, k_LeastPixelsPerUnit));
    // A positive shadow falls towards lower y, a negative one towards higher. With Shadow 4 and
    // ShadowBlur 6, Min.y moves down by 3 + 4 and Max.y up by 3, besides the pixel.
    reach.Min.y -= std::max(style.Shadow, 0.0f);
    reach.Max.y -= std::min(style.Shadow, 0.0f);
    if (!CutOut(reach))
        return;

    const Color bottom = style.FillBottom.value_or(style.Fill);
    // The radius is held to half the shorter side: a box of 40 by 10 with radius 8 gets 5.
    Emit(Kind::Box, reach, {reach.Min - area.Center(), reach.Max - area.Center()},
         {.Shape = {half, std::min({style.Radius, half.x, half.y}), style.Outline},
          .Detail = {style.Lip, style.Gloss, style.Shadow, style.ShadowBlur},
          .Top = Pack(style.Fill * tint),
          .Bottom = Pack(bottom * tint),
          .Lip = Pack(style.LipColor.value_or(bottom * k_LipShade) * tint),
          .Outline = Pack(style.OutlineColor * tint),
          .Shadow = hasShadow ? Pack(style.ShadowColor * Color().WithAlpha(tint.A)) : 0});
}

void DrawList::AddPicture(const Rect& area, const Sprite& sprite, const Color& tint) {
    if (!CutOut(area))
        return;
    // The atlas is asked by the longer side in pixels: 50 units at 2 pixels each ask for 100.
    // Greyness goes along in Shape because Pack can grey the tint but not the picture's texels.
    if (const UiAtlas::Slot* slot = m_Atlas.Find(sprite, std::max(area.Size().x, area.Size().y) * m_PixelsPerUnit))
        Emit(Kind::Picture, area, slot->Texels, {.Shape = Vec4(m_Placement.IsGreyscale), .Top = Pack(tint)});
}

void DrawList::AddGlyph(const Glyph& glyph, Vec2 pen, float size, float growth, const Color& color) {
    // A generous guess at its bounds spares glyphs that are out of sight from being rasterised.
    const UiAtlas::Slot* slot = CutOut({pen - size, pen + 2 * size}) ? m_Atlas.Find(glyph) : nullptr;
    if (!slot)
        return;

    // Of the field's margin, only the growth and a pixel for the soft edge can be seen.
    const float unitsPerTexel = size / Font::k_FieldSize;
    const float grownTexels = growth * Font::k_FieldSize;
    // The last term is one pixel measured in texels. The floor at 0 keeps a strong growth from
    // widening the quad beyond the atlas slot.
    const float unseen = std::max(0.0f, Font::k_FieldReach - grownTexels - 1 / (unitsPerTexel * m_PixelsPerUnit));
    const Rect texels = Grown(slot->Texels, -unseen);
    // The corner moves in by the same trim as the texels, so the glyph stays where it was.
    const Vec2 corner = pen + (slot->Corner + unseen) * unitsPerTexel;
    const Rect area{corner, corner + texels.Size() * unitsPerTexel};
    // The polygon left by the first CutOut belongs to the guessed bounds, and Emit needs the one
    // for this area.
    if (CutOut(area))
        Emit(Kind::Glyph, area, texels, {.Shape = Vec4(grownTexels), .Top = Pack(color)});
}

void DrawList::AddLine(Vec2 from, Vec2 to, float width, const Color& color) {
    const float length = glm::distance(from, to);
    // Written as negations, these tests turn away NaN as well. The last also keeps the division by
    // the scale below from being one by 0.
    if (!(length > 0) || !(width > 0) || !(m_PixelsPerUnit >= k_LeastPixelsPerUnit))
        return;
    const Vec2 along = (to - from) / length;
    const Vec2 across{-along.y, along.x};
    const Vec2 centre = (from + to) * 0.5f;
    // The round ends reach half a width past both points: a line of length 10 and width 2 is a box
    // of 12 by 2 with radius 1.
    const Vec2 half{length / 2 + width / 2, width / 2};
    const Vec2 reach = half + 1 / m_PixelsPerUnit;
    m_Polygon = {centre - along * reach.x - across * reach.y, centre + along * reach.x - across * reach.y,
                 centre + along * reach.x + across * reach.y, centre - along * reach.x + across * reach.y};
    if (!CutPolygon())
        return;

    const std::uint32_t packed = Pack(color);
    Vertex vertex{.What = static_cast<float>(Kind::Box),
                  .Shape = {half, width / 2, 0},
                  .Top = packed,
                  .Bottom = packed,
                  .Lip = packed,
                  .Outline = packed};
    const auto first = static_cast<std::uint32_t>(m_Vertices.size());
    for (const Vec2& corner : m_Polygon) {
        vertex.Position = m_Placement.LocalToClip * Vec4(corner, 0, 1);
        vertex.Position.z = 0;
        // The box is turned along the line, so its points come from projection onto the two
        // directions and not from Emit's upright mapping.
        vertex.Point = {glm::dot(corner - centre, along), glm::dot(corner - centre, across)};
        m_Vertices.push_back(vertex);
    }
    Batch& batch = BatchFor(Kind::Box, {{0, 0}, {length, width}});
    for (std::uint32_t i = 2; i < m_Polygon.size(); ++i, batch.IndexCount += 3)
        m_Indices.insert(m_Indices.end(), {first, first + i - 1, first + i});
}

// Leaves what the cuts spare of a rectangle in m_Polygon; false when that is nothing.
bool DrawList::CutOut(const Rect& area) {
    // Emit divides by the area's size, so an empty area must stop here.
    if (!(m_PixelsPerUnit >= k_LeastPixelsPerUnit && area.Size().x > 0 && area.Size().y > 0))
        return false;
    m_Polygon = {area.Min, {area.Max.x, area.Min.y}, area.Max, {area.Min.x, area.Max.y}};
    return CutPolygon();
}

// Cuts m_Polygon in place; false when nothing is left.
bool DrawList::CutPolygon() {
    for (const Vec3& cut : m_Cuts) {
        m_Scratch.clear();
        Vec2 from = m_Polygon.back();
        for (const Vec2& to : m_Polygon) {
            const float fromDepth = glm::dot(cut, Vec3(from, 1));
            const float toDepth = glm::dot(cut, Vec3(to, 1));
            // The edge crosses the cut where the depth is 0: from 3 to -1, that is 3 / 4 of the
            // way. The signs differ, so the divisor is not 0.
            if ((fromDepth > 0) != (toDepth > 0))
                m_Scratch.push_back(glm::mix(from, to, fromDepth / (fromDepth - toDepth)));
            if (toDepth > 0)
                m_Scratch.push_back(to);
            from = to;
        }
        std::swap(m_Polygon, m_Scratch);
        // Leaving at once matters, as the next cut would call back() on a polygon that may be
        // empty.
        if (m_Polygon.size() < 3)
            return false;
    }
    return true;
}

// Adds the polygon that CutOut left of `area`, over which the shader's point runs through `points`.
void DrawList::Emit(Kind kind, const Rect& area, const Rect& points, Vertex vertex) {
    const auto first = static_cast<std::uint32_t>(m_Vertices.size());
    vertex.What = static_cast<float>(kind);
    for (const Vec2& corner : m_Polygon) {
        vertex.Position = m_Placement.LocalToClip * Vec4(corner, 0, 1);
        vertex.Position.z = 0; // canvases are not cut by the camera's near and far planes
        // A corner that a cut moved to a quarter of the area gets the point a quarter of the way
        // through `points`, so clipping does not shift the picture.
        vertex.Point = points.Min + (corner - area.Min) / area.Size() * points.Size();
        m_Vertices.push_back(vertex);
    }
    Batch& batch = BatchFor(kind, area);
    for (std::uint32_t i = 2; i < m_Polygon.size(); ++i, batch.IndexCount += 3)
        m_Indices.insert(m_Indices.end(), {first, first + i - 1, first + i});
}

DrawList::Batch& DrawList::BatchFor(Kind kind, const Rect& area) {
    const Vec2 pixels = area.Size() * m_PixelsPerUnit;
    const auto wanted = pixels.x * pixels.y > k_LargeShapePixels ? std::optional(kind) : std::nullopt;
    // A small shape may join a large one's batch if it is of the same kind, but a large shape does
    // not join a mixed batch. At exactly 200 by 100 pixels a shape still counts as small.
    if (m_Batches.empty() || (m_Batches.back().OnlyKind != wanted && m_Batches.back().OnlyKind != kind))
        m_Batches.push_back({wanted});
    return m_Batches.back();
}

std::uint32_t DrawList::Pack(Color color) const {
    // The weights add up to 1, so white stays white. Greying has to come before the
    // premultiplying.
    if (m_Placement.IsGreyscale)
        color.R = color.G = color.B = 0.3f * color.R + 0.59f * color.G + 0.11f * color.B;
    return glm::packUnorm4x8(Premultiplied(color.WithAlpha(Clamp01(color.A * m_Placement.Alpha))));
}

} // namespace Engine
