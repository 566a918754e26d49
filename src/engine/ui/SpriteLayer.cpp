/*
 * Paints the layers of a sprite: shapes from a distance function, and ready pictures by
 * resampling. Read picks the class by `type` and lets it read its fields; Paint then goes through
 * ForEachPoint, which hands over each canvas pixel with its place in the layer's own space. Shapes
 * supply a Trace and share the colouring, while pictures supply a Source bitmap and share the
 * scaling. Colours on the canvas are premultiplied by alpha, and new paint is blended over what
 * earlier layers left.
 */
#include "engine/ui/SpriteLayer.h"

#include "engine/content/Fields.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Model.h"
#include "engine/render/ModelIcon.h"
#include "engine/text/DistanceField.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Sprite.h"

#include <numbers>

namespace Engine {
namespace {

constexpr float k_Turn = 2 * std::numbers::pi_v<float>;

// A segment of no length gives t = 0, which avoids a division by zero and leaves the distance to
// the point `from`.
float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float lengthSquared = glm::dot(along, along);
    const float t = lengthSquared > 0 ? Clamp01(glm::dot(point - from, along) / lengthSquared) : 0;
    return glm::distance(point, from + along * t);
}

// The nearest edge gives the size, and the parity of the edges crossed to the right of the point
// gives the sign. Starting from the last corner closes the outline; `corners` must not be empty.
float DistanceToPolygon(Vec2 point, const std::vector<Vec2>& corners) {
    float distance = std::numeric_limits<float>::max();
    bool isInside = false;
    Vec2 from = corners.back();
    for (const Vec2& to : corners) {
        distance = std::min(distance, DistanceToSegment(point, from, to));
        // An edge counts only when one end is above the point and the other is not, so a level
        // edge is skipped and the division below is never by zero.
        if ((from.y > point.y) != (to.y > point.y))
            isInside ^= point.x < std::lerp(from.x, to.x, (point.y - from.y) / (to.y - from.y));
        from = to;
    }
    return isInside ? -distance : distance;
}

// Turns and mirrors a point of a figure with `count` arms into the half sector to the right of the arm that points up.
Vec2 Folded(Vec2 point, int count) {
    // Angles are measured from straight up, hence atan2 with x first. With 4 arms a sector is 90
    // degrees: a point at 100 degrees leaves a remainder of 10, one at 80 leaves -10, and abs
    // makes both 10.
    const float sector = k_Turn / static_cast<float>(count);
    const float angle = std::abs(std::remainder(std::atan2(point.x, point.y), sector));
    return Vec2(std::sin(angle), std::cos(angle)) * glm::length(point);
}

char32_t ReadCharacter(Fields& fields, std::string_view name) {
    std::string text;
    fields.Required(name, text);
    const std::vector<RichCharacter> characters = ParseRichText(text);
    fields.Check(characters.size() == 1, name, "a single character");
    return characters.at(0).Code;
}

// A shape is known by each point's distance from its edge, negative inside.
class ShapeLayer : public SpriteLayer {
public:
    void Describe(Fields& fields) override {
        SpriteLayer::Describe(fields);
        fields("fill", m_Fill);
        fields("fillBottom", m_FillBottom);
        fields("fillEdge", m_FillEdge);
        fields("outline", m_Outline);
        fields("outlineColor", m_OutlineColor);
        fields("round", m_Round);
        fields("blur", m_Blur);
        fields("hollow", m_Hollow);
        fields("erase", m_Erases);
    }

    void Paint(Bitmap& canvas, float pixelsPerUnit) const final {
        const Outline shape = Trace();
        // An edge fades over at least one canvas pixel, which smooths it and keeps the divisions
        // below from dividing by zero when there is no blur.
        const float softness = std::max(m_Blur, 1 / pixelsPerUnit);
        ForEachPoint(canvas, pixelsPerUnit, [&](Vec4& pixel, Vec2 point) {
            float distance = shape.Distance(point) - m_Round;
            // Hollowing keeps a band inside the edge. With 10, a depth of 4 stays at max(-4, -6) =
            // -4, while a depth of 15 becomes max(-15, 5) = 5, which is outside.
            if (m_Hollow > 0)
                distance = std::max(distance, -distance - m_Hollow);
            // The body takes in the outline and the face does not, so body minus face is the
            // outline's share. With an outline of 4 and a softness of 1, a distance of 2 gives
            // body 1 and face 0: outline colour alone.
            const float body = Clamp01(0.5f - (distance - m_Outline) / softness);
            if (body == 0)
                return;
            const float face = Clamp01(0.5f - distance / softness);
            const Vec4 paint = FillAt(point, shape) * face + Premultiplied(m_OutlineColor) * (body - face);
            // Erasing uses the coverage alone: all four channels shrink together, as premultiplied
            // colours must.
            pixel = m_Erases ? pixel * (1 - body) : Bitmap::Over(paint, pixel);
        });
    }

protected:
    // Gradients run from `Bottom` to `Top`, or from the origin out to as far as `Top`.
    struct Outline {
        std::function<float(Vec2)> Distance;
        float Bottom;
        float Top;
    };

    // Called once per Paint, so costly preparation belongs here and not in Distance. The function
    // may capture `this`, so an Outline must not outlive its layer.
    virtual Outline Trace() const = 0;

private:
    Vec4 FillAt(Vec2 point, const Outline& shape) const {
        if (m_FillEdge)
            return Premultiplied(Lerp(m_Fill, *m_FillEdge, InverseLerp(0, shape.Top, glm::length(point))));
        return Premultiplied(
            Lerp(m_FillBottom.value_or(m_Fill), m_Fill, InverseLerp(shape.Bottom, shape.Top, point.y)));
    }

    Color m_Fill;
    std::optional<Color> m_FillBottom;
    std::optional<Color> m_FillEdge;
    float m_Outline = 0;
    Color m_OutlineColor{0, 0, 0, 1};
    float m_Round = 0;
    float m_Blur = 0;
    float m_Hollow = 0;
    bool m_Erases = false;
};

class CircleLayer final : public ShapeLayer {
    void Describe(Fields& fields) override {
        ShapeLayer::Describe(fields);
        fields.Required("radius", m_Radius);
    }
    Outline Trace() const override {
        return {[this](Vec2 point) { return glm::length(point) - m_Radius; }, -m_Radius, m_Radius};
    }

    float m_Radius = 0;
};

class BoxLayer final : public ShapeLayer {
    void Describe(Fields& fields) override {
        ShapeLayer::Describe(fields);
        fields.Required("size", m_Size);
        fields("radius", m_Radius);
    }
    Outline Trace() const override {
        const Vec2 half = m_Size / 2.0f;
        // The radius is held to half the shorter side. For a half size of (50, 30) and a radius of
        // 10, the point (50, 0) gives beyond (10, -20) and a distance of 10 + 0 - 10 = 0, on the
        // edge; the middle gives 0 - 20 - 10 = -30.
        const auto distance = [half, radius = std::min({m_Radius, half.x, half.y})](Vec2 point) {
            const Vec2 beyond = glm::abs(point) - half + radius;
            return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
        };
        return {distance, -half.y, half.y};
    }

    Vec2 m_Size;
    float m_Radius = 0;
};

class PolygonLayer : public ShapeLayer {
protected:
    void Describe(Fields& fields) override {
        ShapeLayer::Describe(fields);
        fields.Required("points", m_Points);
        fields.Check(m_Points.size() >= 2, "points", "at least two points");
    }
    Outline Trace() const final {
        const auto [lowest, highest] = std::ranges::minmax(m_Points, {}, [](Vec2 point) { return point.y; });
        return {[this](Vec2 point) { return Distance(point); }, lowest.y, highest.y};
    }
    virtual float Distance(Vec2 point) const { return DistanceToPolygon(point, m_Points); }

    std::vector<Vec2> m_Points;
};

class StrokeLayer final : public PolygonLayer {
    void Describe(Fields& fields) override {
        PolygonLayer::Describe(fields);
        fields.Required("width", m_Width);
    }
    float Distance(Vec2 point) const override {
        float distance = std::numeric_limits<float>::max();
        for (std::size_t i = 1; i < m_Points.size(); ++i)
            distance = std::min(distance, DistanceToSegment(point, m_Points[i - 1], m_Points[i]));
        return distance - m_Width / 2;
    }

    float m_Width = 0;
};

class StarLayer final : public ShapeLayer {
    void Describe(Fields& fields) override {
        ShapeLayer::Describe(fields);
        fields("points", m_Count);
        fields.Required("radius", m_Radius);
        fields.Required("innerRadius", m_InnerRadius);
        // With a single point the edge would run straight down the middle and enclose nothing.
        fields.Check(m_Count >= 2, "points", "2 or more");
    }
    Outline Trace() const override {
        const float halfSector = k_Turn / static_cast<float>(2 * m_Count);
        const Vec2 tip(0, m_Radius);
        const Vec2 notch = Vec2(std::sin(halfSector), std::cos(halfSector)) * m_InnerRadius;
        // At right angles to the edge from tip to notch and pointing away from the middle, so the
        // dot product is negative inside. Folding makes this one edge stand for all of them.
        const Vec2 outward(tip.y - notch.y, notch.x);
        const auto distance = [=, this](Vec2 point) {
            point = Folded(point, m_Count);
            return std::copysign(DistanceToSegment(point, tip, notch), glm::dot(point - tip, outward));
        };
        return {distance, -m_Radius, m_Radius};
    }

    int m_Count = 5;
    float m_Radius = 0;
    float m_InnerRadius = 0;
};

class RaysLayer final : public ShapeLayer {
    void Describe(Fields& fields) override {
        ShapeLayer::Describe(fields);
        fields("count", m_Count);
        fields.Required("radius", m_Radius);
        fields.Check(m_Count >= 1, "count", "1 or more");
    }
    Outline Trace() const override {
        // A ray fills half of its sector: with 12 rays a sector is 30 degrees, halfRay is 7.5, and
        // rays and gaps are 15 degrees each. The larger of the two distances keeps what lies both
        // in a ray and within the radius.
        const float halfRay = k_Turn / static_cast<float>(4 * m_Count);
        const auto distance = [this, outward = Vec2(std::cos(halfRay), -std::sin(halfRay))](Vec2 point) {
            return std::max(glm::dot(Folded(point, m_Count), outward), glm::length(point) - m_Radius);
        };
        return {distance, -m_Radius, m_Radius};
    }

    int m_Count = 12;
    float m_Radius = 0;
};

class LetterLayer final : public ShapeLayer {
    void Describe(Fields& fields) override {
        ShapeLayer::Describe(fields);
        m_Code = ReadCharacter(fields, "letter");
        fields.Required("size", m_Size);
        fields("font", m_Font);
        fields.Check(m_Size > 0, "size", "a number above 0");
    }
    Outline Trace() const override {
        const Glyph glyph = (m_Font ? m_Font : Font::Default())->Find(m_Code);
        const Vec2 middle = Vec2(glyph.Advance / 2, TextLayout::k_LineMiddle) * m_Size;
        const float texelsPerUnit = Font::k_FieldSize / m_Size;
        // The field is rasterized once, here, and kept by the function. A glyph without a source
        // gets an empty field. Sampling goes from units to texels, and the distance found goes
        // back to units.
        const auto distance = [=, field = glyph.Source ? glyph.Source->Rasterize(glyph.Index)
                                                       : DistanceField()](Vec2 point) {
            return field.Sample((point + middle) * texelsPerUnit) / texelsPerUnit;
        };
        return {distance, -middle.y, middle.y};
    }

    char32_t m_Code = 0;
    float m_Size = 0;
    Ref<Font> m_Font;
};

// A finished picture, scaled so that its longer side has the layer's size.
class PictureLayer : public SpriteLayer {
public:
    void Describe(Fields& fields) override {
        SpriteLayer::Describe(fields);
        fields("size", m_Size);
        fields("tint", m_Tint);
        fields.Check(m_Size > 0, "size", "a number above 0");
    }

    void Paint(Bitmap& canvas, float pixelsPerUnit) const final {
        // EmojiLayer ignores the size asked for, so the scale is taken from the bitmap that comes
        // back. With a longer side of 200 texels, a size of 100 and 0.5 pixels per unit, there are
        // 2 texels per unit and 4 per canvas pixel.
        const Bitmap source = Source(std::max(1, RoundToInt(m_Size * pixelsPerUnit)));
        const Vec2 size = source.Size();
        const float texelsPerUnit = std::max(size.x, size.y) / m_Size;
        ForEachPoint(canvas, pixelsPerUnit, [&](Vec4& pixel, Vec2 point) {
            const Vec4 texel = source.Sample(point * texelsPerUnit + size / 2.0f, texelsPerUnit / pixelsPerUnit);
            pixel = Bitmap::Over(texel * Premultiplied(m_Tint), pixel);
        });
    }

private:
    virtual Bitmap Source(int pixels) const = 0;

    float m_Size = 100;
    Color m_Tint;
};

class EmojiLayer final : public PictureLayer {
    void Describe(Fields& fields) override {
        PictureLayer::Describe(fields);
        m_Code = ReadCharacter(fields, "emoji");
    }
    Bitmap Source(int) const override { return Font::Pictograms()->Picture(m_Code); }

    char32_t m_Code = 0;
};

class ModelLayer final : public PictureLayer {
    void Describe(Fields& fields) override {
        PictureLayer::Describe(fields);
        fields.Required("model", m_Model);
    }
    Bitmap Source(int pixels) const override {
        const Picture icon = DrawModelIcon(*m_Model, pixels);
        Bitmap picture({icon.Width, icon.Height});
        const std::uint8_t* bytes = icon.Pixels.data();
        // The icon's first row goes to the highest y. Its colours are not yet premultiplied: the
        // factor is alpha / 255 / 255, so the bytes 255, 128, 0, 128 become about 0.50, 0.25, 0
        // and 0.50.
        for (int y = icon.Height - 1; y >= 0; --y)
            for (int x = 0; x < icon.Width; ++x, bytes += 4)
                picture.At(x, y) = Vec4(bytes[0], bytes[1], bytes[2], 255) * (static_cast<float>(bytes[3]) / 255 / 255);
        return picture;
    }

    Ref<Model> m_Model;
};

class NestedLayer final : public PictureLayer {
    void Describe(Fields& fields) override {
        PictureLayer::Describe(fields);
        fields.Required("sprite", m_Sprite);
        // A sprite still reading its layers does not pass: one that held itself would make Paint
        // and Shows recurse without end.
        fields.Check(m_Sprite->IsLoaded(), "sprite", "a sprite that does not contain this one");
    }
    Bitmap Source(int pixels) const override { return m_Sprite->Paint(pixels); }
    const Sprite* Nested() const override { return m_Sprite.Get(); }

    Ref<Sprite> m_Sprite;
};

NAMED_ENUM(LayerType, Circle, Box, Polygon, Stroke, Star, Rays, Letter, Emoji, Model, Sprite);

// Each LayerType needs a case, since Read uses the result without testing for nullptr.
std::unique_ptr<SpriteLayer> MakeLayer(LayerType type) {
    switch (type) {
    case LayerType::Circle: return std::make_unique<CircleLayer>();
    case LayerType::Box: return std::make_unique<BoxLayer>();
    case LayerType::Polygon: return std::make_unique<PolygonLayer>();
    case LayerType::Stroke: return std::make_unique<StrokeLayer>();
    case LayerType::Star: return std::make_unique<StarLayer>();
    case LayerType::Rays: return std::make_unique<RaysLayer>();
    case LayerType::Letter: return std::make_unique<LetterLayer>();
    case LayerType::Emoji: return std::make_unique<EmojiLayer>();
    case LayerType::Model: return std::make_unique<ModelLayer>();
    case LayerType::Sprite: return std::make_unique<NestedLayer>();
    }
    return nullptr;
}

} // namespace

std::unique_ptr<SpriteLayer> SpriteLayer::Read(Value description) {
    std::unique_ptr<SpriteLayer> layer = MakeLayer(Decode<LayerType>(description.At("type")));
    description.Take("type");
    Fields::Read(description, {}, typeid(SpriteLayer), [&](Fields& fields) { layer->Describe(fields); });
    return layer;
}

void SpriteLayer::Describe(Fields& fields) {
    fields("at", m_At);
    fields("rotation", m_Rotation);
}

void SpriteLayer::ForEachPoint(Bitmap& canvas, float pixelsPerUnit,
                               const std::function<void(Vec4&, Vec2)>& paint) const {
    // Rotation is undone by projecting onto the layer's turned axes, after m_At is taken off. At
    // 90 degrees `right` is (0, 1) and `up` is (-1, 0), so an offset of (0, 10) becomes the
    // layer's point (10, 0).
    const Vec2 right(std::cos(glm::radians(m_Rotation)), std::sin(glm::radians(m_Rotation)));
    const Vec2 up(-right.y, right.x);
    const Vec2 middle = Vec2(canvas.Size()) / 2.0f;
    canvas.ForEachPixel([&](Vec4& pixel, Vec2 centre) {
        const Vec2 point = (centre - middle) / pixelsPerUnit - m_At;
        paint(pixel, {glm::dot(point, right), glm::dot(point, up)});
    });
}

} // namespace Engine
