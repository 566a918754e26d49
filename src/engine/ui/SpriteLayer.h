#pragma once

#include "engine/content/Codec.h"

#include <functional>

namespace Engine {

class Bitmap;
class Sprite;

// One step in painting a sprite. Content names its class by `type`; docs/text.md lists them.
class SpriteLayer {
public:
    virtual ~SpriteLayer() = default;

    virtual void Describe(Fields& fields);
    virtual void Paint(Bitmap& canvas, float pixelsPerUnit) const = 0;

    // The sprite that the layer paints as a whole, if it is one.
    virtual const Sprite* Nested() const { return nullptr; }

    // Layers are not registered classes, because words like "Box" and "Model" mean other things elsewhere.
    static std::unique_ptr<SpriteLayer> Read(Value description);

protected:
    // Calls `paint` for every pixel, with where it lies in this layer's own space.
    void ForEachPoint(Bitmap& canvas, float pixelsPerUnit, const std::function<void(Vec4&, Vec2)>& paint) const;

private:
    Vec2 m_At;
    float m_Rotation = 0;
};

} // namespace Engine
