#pragma once

#include "engine/content/Asset.h"
#include "engine/ui/BoxStyle.h"
#include "platform/Value.h"

#include <vector>

namespace Engine {

class Bitmap;
class SpriteLayer;

// A picture: a pictogram ("emoji:X", or outlined "sticker:X"), a model ("model:NAME") or layers of shapes, painted at
// whatever size it is shown. A sprite with a box has no picture; an image draws that box instead, so that code can swap
// the look of a panel.
class Sprite : public Asset {
public:
    static constexpr std::string_view k_Folder = "ui/sprites/";
    static std::optional<Platform::Value> FromShorthand(std::string_view name);

    Sprite();
    ~Sprite() override;

    void Describe(Fields& fields) override;

    // The room its layers are placed in, which gives its aspect and its natural size.
    Vec2 Size() const { return m_Size; }
    const std::optional<BoxStyle>& Box() const { return m_Box; }

    // The longer side gets `pixels`.
    Bitmap Paint(int pixels) const;

    // Whether it is `part`, or paints it among its layers, however deep.
    bool Shows(const Sprite& part) const;

    // False while its own layers are being read.
    bool IsLoaded() const { return m_IsLoaded; }

protected:
    void OnLoaded() override { m_IsLoaded = true; }

private:
    void AddStickerEdge(Bitmap& picture, float pixelsPerUnit) const;

    Vec2 m_Size{100};
    std::optional<BoxStyle> m_Box;
    std::vector<std::unique_ptr<SpriteLayer>> m_Layers;
    float m_Outline = 0;
    Color m_OutlineColor;
    float m_Shadow = 0;
    Color m_ShadowColor{0, 0, 0, 0.3f};
    bool m_IsLoaded = false;
};

// The numbered sprites that rich text can show.
class SpriteSheet : public Asset {
public:
    static constexpr std::string_view k_Folder = "ui/sheets/";
    static constexpr std::string_view k_DefaultName = "default";

    void Describe(Fields& fields) override;

    // Throws for a number that the sheet lacks.
    Ref<Sprite> At(int index) const;

private:
    std::vector<Ref<Sprite>> m_Sprites;
};

} // namespace Engine
