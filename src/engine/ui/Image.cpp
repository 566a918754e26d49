/*
 * Draws a sprite or a rounded box in the object's rectangle, filled in part along a line or around
 * the centre. Draw turns a radial fill into pairs of cuts and leaves the picture itself to
 * DrawWhole, which chooses between sprite, box and hole; linear fills are applied below that,
 * through FilledPart. Cuts stack up on the DrawList, so a method must pop as many as it pushed.
 */
#include "engine/ui/Image.h"

#include "engine/content/Fields.h"
#include "engine/render/DrawList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

namespace Engine {
namespace {

constexpr Rect k_WholeSprite{{0, 0}, {1, 1}};
constexpr float k_MostTiles = 64;

Rect Around(Vec2 centre, Vec2 size) {
    return {centre - size / 2.0f, centre + size / 2.0f};
}

// The smaller ratio wins, so the whole picture stays inside: 200 by 100 in a room of 100 by 100
// scales by 0.5 to 100 by 50.
Vec2 FittedSize(Vec2 natural, Vec2 room) {
    return natural * std::min(room.x / natural.x, room.y / natural.y);
}

} // namespace

REGISTER_CLASS(Image);
REGISTER_OBJECT_KEY("image", Graphic::Shorthand("Image", "sprite"));

void Image::DescribeLook(Fields& fields) {
    Graphic::DescribeLook(fields);
    m_Box.Describe(fields);
    fields("sprite", m_Sprite);
    fields("keepAspect", m_KeepsAspect);
    fields("fillAmount", m_FillAmount);
    fields("fillMethod", m_FillMethod);
    fields("vectors", m_Vectors);
    fields.Check(m_FillAmount >= 0 && m_FillAmount <= 1, "fillAmount", "a number from 0 to 1");

    // Content gives a size and an offset, while the member holds two corners. The size is taken
    // before Min is read, so setting only the offset keeps the tile count: 2 by 1 tiles at offset
    // 0.5, 0 end at 2.5, 1.
    Vec2 tiles = m_UvRect.Size();
    fields("tiles", tiles);
    fields("tileOffset", m_UvRect.Min);
    m_UvRect.Max = m_UvRect.Min + tiles;
}

void Image::SetSprite(Ref<Sprite> sprite) {
    // The exchange returns the former sprite, so setting the same one again causes no new layout.
    if (std::exchange(m_Sprite, sprite) != sprite)
        GetRect().MarkLayoutDirty();
}

void Image::SetFillAmount(float amount) {
    // NaN would fail both tests on the amount at the top of Draw, so it becomes 0 here.
    m_FillAmount = std::isnan(amount) ? 0 : Clamp01(amount);
}

Vec4 Image::GetVector(std::string_view name) const {
    const auto found = m_Vectors.find(name);
    return found != m_Vectors.end() ? found->second : Vec4();
}

void Image::SetVector(std::string_view name, const Vec4& value) {
    m_Vectors[std::string(name)] = value;
}

float Image::PreferredWidth() const {
    return m_Sprite ? m_Sprite->Size().x : 0;
}

float Image::PreferredHeight(float) const {
    return m_Sprite ? m_Sprite->Size().y : 0;
}

void Image::Draw(DrawList& list, const Rect& area) const {
    if (m_FillAmount <= 0)
        return;
    if (m_FillAmount == 1 || !IsRadial())
        return DrawWhole(list, area);

    // A sector is drawn in halves, because each half is what lies between two straight cuts.
    const float side = m_FillMethod == FillMethod::Clockwise ? 1 : -1;
    // The direction of travel at a point of the circle, in turns from the top. Clockwise it is (1,
    // 0) at 0 and (0, -1) at a quarter.
    const auto onward = [side](float turns) {
        const float angle = glm::radians(turns * 360);
        return Vec2(side * std::cos(angle), -std::sin(angle));
    };
    for (const float start : {0.0f, 0.5f}) {
        if (start >= m_FillAmount)
            break;
        list.PushCut(area.Center(), onward(start));
        // The end cut faces backwards, to keep what was already passed. At 0.75 clockwise the
        // first round draws the right half and the second the lower left quarter.
        list.PushCut(area.Center(), -onward(std::min(m_FillAmount, start + 0.5f)));
        DrawWhole(list, area);
        list.PopCuts(2);
    }
}

bool Image::IsRadial() const {
    return m_FillMethod == FillMethod::Clockwise || m_FillMethod == FillMethod::CounterClockwise;
}

Rect Image::FilledPart(const Rect& area) const {
    const Vec2 empty = area.Size() * (1 - m_FillAmount);
    Rect part = area;
    switch (m_FillMethod) {
    case FillMethod::LeftToRight: part.Max.x -= empty.x; break;
    case FillMethod::RightToLeft: part.Min.x += empty.x; break;
    case FillMethod::BottomToTop: part.Max.y -= empty.y; break;
    case FillMethod::TopToBottom: part.Min.y += empty.y; break;
    // Radial fills keep the full area, since Draw has already cut the sector.
    default: break;
    }
    return part;
}

void Image::DrawWhole(DrawList& list, const Rect& area) const {
    if (m_Sprite && !m_Sprite->Box())
        DrawSprite(list, area);
    else if (GetVector("_HoleSize") != Vec4())
        DrawAroundHole(list, area, m_Box);
    else
        DrawBox(list, area, m_Sprite ? m_Sprite->Box().value_or(m_Box) : m_Box);
}

void Image::DrawBox(DrawList& list, const Rect& area, const BoxStyle& box) const {
    // A bar shorter than its round ends gets thinner too, so that it stays inside the round end of its track.
    const Rect part = FilledPart(area);
    // A track of 100 by 20 with radius 10, filled to 0.1, leaves a part of 10 by 20. It lacks 10
    // of the 20 that its round ends need in width, so its height drops to 10.
    const float corners = std::min({2 * box.Radius, area.Size().x, area.Size().y});
    const Vec2 lack = glm::max(corners - part.Size(), 0.0f);
    list.AddBox(Around(part.Center(), part.Size() - Vec2(lack.y, lack.x)), box, GetColor());
}

// The hole is the clear face of a box whose outline is wide enough to cover all the rest.
void Image::DrawAroundHole(DrawList& list, const Rect& area, const BoxStyle& box) const {
    const Vec2 centre = Object().InverseTransformPoint({Vec2(GetVector("_HoleCenter")), 0});
    const Vec2 size = glm::abs(Vec2(GetVector("_HoleSize")) / Vec2(Object().WorldScale()));
    // The diagonal plus the distance between the centres reaches past the farthest corner,
    // wherever the hole lies. The cuts to the area then trim the excess.
    const float rim = glm::length(area.Size()) + glm::distance(centre, area.Center());
    list.PushCuts(area);
    list.AddBox(Around(centre, size + 2 * rim),
                {.Radius = box.Radius + rim, .Fill = {0, 0, 0, 0}, .Outline = rim, .OutlineColor = box.Fill},
                GetColor());
    list.PopCuts(4);
}

void Image::DrawSprite(DrawList& list, const Rect& area) const {
    // Fitting applies only to a sprite shown once and whole; with any other UV rectangle the tiles
    // stretch over the full area.
    const bool isFitted = m_KeepsAspect && m_UvRect == k_WholeSprite;
    const Rect frame = isFitted ? Around(area.Center(), FittedSize(m_Sprite->Size(), area.Size())) : area;
    // The limits bound the loops below and keep the division for the tile size away from zero.
    const Vec2 tiles = glm::clamp(m_UvRect.Size(), 1 / k_MostTiles, k_MostTiles);
    const Vec2 offset = glm::fract(m_UvRect.Min);
    const Vec2 tileSize = frame.Size() / tiles;

    list.PushCuts(FilledPart(frame));
    // A shifted start needs an extra tile: 2 tiles at offset 0.5 take 3 columns, the first
    // beginning half a tile before the frame. The cuts hide what sticks out.
    for (int y = 0; y < CeilToInt(offset.y + tiles.y); ++y)
        for (int x = 0; x < CeilToInt(offset.x + tiles.x); ++x) {
            const Vec2 corner = frame.Min + (Vec2(x, y) - offset) * tileSize;
            list.AddPicture({corner, corner + tileSize}, *m_Sprite, GetColor());
        }
    list.PopCuts(4);
}

} // namespace Engine
