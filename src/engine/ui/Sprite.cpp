/*
 * Builds a sprite from its description and paints it into a bitmap of the wanted size. Layers
 * paint one after another onto the same bitmap, in the order of the list, and the outline and
 * shadow come last, since they are traced from the alpha of the finished picture. A layer may hold
 * another sprite, so painting and searching go down through nested sprites.
 */
#include "engine/ui/Sprite.h"

#include "engine/content/Fields.h"
#include "engine/render/Bitmap.h"
#include "engine/text/DistanceField.h"
#include "engine/ui/SpriteLayer.h"

#include <fmt/format.h>

namespace Engine {
namespace {

// Traced at twice the resolution, or a wide outline would show the facets of the pixel grid.
DistanceField TraceSilhouette(const Bitmap& picture) {
    // Alpha is stretched about its middle, so 0.25 and less count as empty, 0.5 stays 0.5, and
    // 0.75 and more count as full.
    const glm::ivec2 size = picture.Size() * 2;
    std::vector<float> coverage;
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            coverage.push_back(Clamp01(2 * picture.Sample((Vec2(x, y) + 0.5f) / 2.0f).a - 0.5f));
    return DistanceField::FromCoverage(size, coverage).Halved();
}

} // namespace

REGISTER_CLASS(Sprite);
REGISTER_CLASS(SpriteSheet);

Sprite::Sprite() = default;
Sprite::~Sprite() = default;

std::optional<Value> Sprite::FromShorthand(std::string_view name) {
    // Without a colon, find gives npos and `field` is the whole name, which is then no shorthand.
    const std::string field(name.substr(0, name.find(':')));
    if (field == name || (field != "emoji" && field != "sticker" && field != "model"))
        return std::nullopt;
    if (field == "sticker")
        return Value::Map({{"base", field}, {"with", Value::Map({{"emoji", name.substr(field.size() + 1)}})}});
    const Value layer =
        Value::Map({{"type", field == "emoji" ? "Emoji" : "Model"}, {field, name.substr(field.size() + 1)}});
    return Value::Map({{"layers", Value::List({layer})}});
}

void Sprite::Describe(Fields& fields) {
    fields("size", m_Size);
    fields("box", m_Box);
    fields("outline", m_Outline);
    fields("outlineColor", m_OutlineColor);
    fields("shadow", m_Shadow);
    fields("shadowColor", m_ShadowColor);
    fields.Check(m_Size.x > 0 && m_Size.y > 0, "size", "a size above 0");

    std::vector<Value> layers;
    fields("layers", layers);
    for (Value& layer : layers)
        m_Layers.push_back(SpriteLayer::Read(std::move(layer)));
}

bool Sprite::Shows(const Sprite& part) const {
    return this == &part || std::ranges::any_of(m_Layers, [&part](const std::unique_ptr<SpriteLayer>& layer) {
               return layer->Nested() && layer->Nested()->Shows(part);
           });
}

Bitmap Sprite::Paint(int pixels) const {
    // A size of 100 by 50 at 64 pixels gives 0.64 pixels per unit and a bitmap of 64 by 32; a very
    // thin sprite keeps at least one pixel.
    const float pixelsPerUnit = static_cast<float>(pixels) / std::max(m_Size.x, m_Size.y);
    const Vec2 size = glm::max(m_Size * pixelsPerUnit, 1.0f);
    Bitmap picture({RoundToInt(size.x), RoundToInt(size.y)});
    for (const auto& layer : m_Layers)
        layer->Paint(picture, pixelsPerUnit);
    if (m_Outline > 0 || m_Shadow != 0)
        AddStickerEdge(picture, pixelsPerUnit);
    return picture;
}

void Sprite::AddStickerEdge(Bitmap& picture, float pixelsPerUnit) const {
    const DistanceField field = TraceSilhouette(picture);
    // With an outline of 4 pixels this is 1 up to a distance of 3.5, 0.5 at 4, and 0 from 4.5 on.
    const auto silhouette = [&](Vec2 point) { return Clamp01(0.5f + m_Outline * pixelsPerUnit - field.Sample(point)); };

    picture.ForEachPixel([&](Vec4& pixel, Vec2 centre) {
        // The pixel goes on top each time, so the outline lies under the picture and the shadow
        // under both.
        if (m_Outline > 0)
            pixel = Bitmap::Over(pixel, Premultiplied(m_OutlineColor) * silhouette(centre));
        if (m_Shadow != 0)
            pixel = Bitmap::Over(pixel,
                                 Premultiplied(m_ShadowColor) * silhouette(centre + Vec2(0, m_Shadow * pixelsPerUnit)));
    });
}

void SpriteSheet::Describe(Fields& fields) {
    fields.Required("sprites", m_Sprites);
}

Ref<Sprite> SpriteSheet::At(int index) const {
    if (index < 0 || index >= std::ssize(m_Sprites))
        throw std::out_of_range(fmt::format("the sprite sheet '{}' has no sprite {}", Name(), index));
    return m_Sprites[static_cast<std::size_t>(index)];
}

} // namespace Engine
